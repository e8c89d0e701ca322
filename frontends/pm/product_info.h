// The dialog that tells which product and which version this is.
#pragma once

void ShowProductInfo();
