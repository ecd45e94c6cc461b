#pragma once

#include "shell/form_registry.h"

#include <QList>
#include <QString>

namespace shell {

// One item of the main menu. The parent is "" for the menu bar; a caption of "-" is a
// separator; the handler is a slot of the main window ("" for submenus and plain items).
struct MenuItemDef {
    const char16_t* name;
    const char16_t* caption;
    const char16_t* parent;
    bool visible;
    const char16_t* handler;
};

// A handler of the main window that opens a window.
struct FormCommandDef {
    const char16_t* handler;
    const char16_t* formClass;
    const char16_t* formCaption;
    OpenMode mode;
    const char16_t* right = nullptr; // checked before the window opens
};

// The main menu, in the order of the menu bar and of each submenu.
const QList<MenuItemDef>& mainMenuItems();
// Every window-opening handler, including those that no menu item calls.
const QList<FormCommandDef>& formCommands();
const FormCommandDef* findFormCommand(const QString& handler);

} // namespace shell
