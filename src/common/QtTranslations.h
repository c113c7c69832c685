#pragma once
// Qt's own texts in Italian: the standard buttons of the message boxes ("Annulla", "Sì"), the
// file-open and print dialogs and the edit menus, from the translations installed with Qt.

// Loads them into the running application once; false when no Italian catalogue could be
// loaded (Qt's texts then stay English, and the program works as before).
bool InstallQtTranslations();
