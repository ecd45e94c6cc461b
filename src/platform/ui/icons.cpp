#include "platform/ui/icons.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace ui {

QIcon standardIcon(QStyle::StandardPixmap which) {
    static QPointer<QStyle> madeBy;
    static QHash<int, QIcon> icons;
    QStyle* style = QApplication::style();
    if (madeBy != style) {
        icons.clear();
        madeBy = style;
    }
    auto it = icons.constFind(int(which));
    if (it == icons.constEnd()) it = icons.insert(int(which), style->standardIcon(which));
    return *it;
}

} // namespace ui
