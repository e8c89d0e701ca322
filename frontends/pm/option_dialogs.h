// The dialogs that each edit one trace option.
#pragma once

// Does nothing for a menu item that has no such dialog.
void EditOption(int menuItem);
