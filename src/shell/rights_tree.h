#pragma once

#include <QTreeWidget>

namespace db {
class DataSet;
}

// A tree of a catalogue (the rights, the clearing items) whose nodes carry a state:
// 1 not granted, 2 granted, 3 partly granted. The state shows as the node's check box;
// clicks are handled by the window, which decides whether the tree is editable.
class RightsTree : public QTreeWidget {
    Q_OBJECT
public:
    enum State { NotGranted = 1, Granted = 2, Partly = 3 };

    explicit RightsTree(QWidget* parent = nullptr);

    // The catalogue columns a node takes its code and its caption from (the rights
    // catalogue's qxbh and qxmc unless set).
    void setFields(const QString& codeField, const QString& captionField);

    // Rebuilds the nodes from catalogue rows (code, pxbh, caption) in their order; the
    // length of pxbh (2, 4, 6, 8, 10) gives the level. Every node starts granted.
    void fill(db::DataSet& catalogue);

    static QString codeOf(const QTreeWidgetItem* node);
    static int stateOf(const QTreeWidgetItem* node);
    static void setState(QTreeWidgetItem* node, int state);

    // Every node in tree order (depth first, parents before children).
    QList<QTreeWidgetItem*> nodes() const;

    void setAll(int state);
    // States from a rights text: the digit after the first occurrence of each code;
    // "2" and "3" keep their meaning, anything else or a missing code is not granted.
    void applyText(const QString& rightsText);
    // code + "_" + state + "/" for every node in tree order.
    QString rightsText() const;
    // The states of another tree with the same catalogue, node by node.
    void copyStatesFrom(const RightsTree& other);

    // A click on a node's state picture: the node and its subtree flip between granted and
    // not granted, and its ancestors follow.
    void toggle(QTreeWidgetItem* node);

    // Whether the point (viewport coordinates) lies on the state picture of a node.
    QTreeWidgetItem* statePictureAt(const QPoint& pos) const;

signals:
    // A left mouse press on a state picture.
    void statePictureClicked(QTreeWidgetItem* node);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString m_codeField = QStringLiteral("qxbh");
    QString m_captionField = QStringLiteral("qxmc");
};
