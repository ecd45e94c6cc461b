/*
 * Builds the four status bar panels and gives access to them by index. Reading and writing call
 * ensureBars() first, because m_panels is filled in buildStatusBar(), and the timer method
 * rewrites the last panel with the current time.
 */
#include "shell/sp_main.h"

#include <QDateTime>
#include <QLabel>
#include <QStatusBar>

namespace {

struct PanelDef {
    const char16_t* text;
    int width;
    Qt::Alignment align;
};
// The position here is the panel index used by setStatusPanel() and statusPanel(); the loop below
// runs to 4 and must match.
const PanelDef kPanels[4] = {
    {u"公司名称:", 200, Qt::AlignCenter},
    {u"服务器:", 280, Qt::AlignCenter},
    {u"", 100, Qt::AlignCenter},
    {u"", 50, Qt::AlignLeft | Qt::AlignVCenter},
};

} // namespace

void Tsp_main_frm::buildStatusBar() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf16(kPanels[i].text), StatusBar1);
        label->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        label->setAlignment(kPanels[i].align);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(kPanels[i].width);
        if (i < 3) {
            label->setFixedWidth(kPanels[i].width);
            StatusBar1->addWidget(label);
        } else {
            StatusBar1->addWidget(label, 1); // the last panel runs to the right edge
        }
        m_panels << label;
    }
}

void Tsp_main_frm::setStatusPanel(int panel, const QString& text) {
    ensureBars();
    // An index outside 0 to 3 is ignored on writing; on reading it gives an empty string.
    if (panel >= 0 && panel < m_panels.size()) m_panels.at(panel)->setText(text);
}

QString Tsp_main_frm::statusPanel(int panel) const {
    const_cast<Tsp_main_frm*>(this)->ensureBars();
    return panel >= 0 && panel < m_panels.size() ? m_panels.at(panel)->text() : QString();
}

QString Tsp_main_frm::clockText(const QDateTime& at) {
    // hh without an AM/PM marker counts 24 hours, so two in the afternoon reads 14:00:00.
    return QStringLiteral("当前日期:") + at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void Tsp_main_frm::Timer1Timer() { setStatusPanel(3, clockText(QDateTime::currentDateTime())); }
