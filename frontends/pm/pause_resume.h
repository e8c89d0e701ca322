// The Control menu: pausing and resuming the programs that are being traced.
#pragma once

// Offers whichever of the two items applies.
void SetUpControlMenu();

void PauseOrResume();
