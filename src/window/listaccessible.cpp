// SPDX-License-Identifier: GPL-3.0-or-later
#include "listaccessible.h"

#include <QAccessible>
#include <QListWidget>
#include <QPointer>
#include <QWidget>

#include "controls.h"

namespace window {

namespace {

// Qt's list accessible has no relations at all, so a buddy label never reaches the screen reader,
// and Orca 43 brailles a focused list by its label relation only ("list" alone). The list keeps
// Qt's own accessible for everything (its entries, selection, events) and adds a label: a caption
// named as the list, outside the tree, so that nothing else reads it twice.
class ListCaption : public QAccessibleInterface {
public:
    explicit ListCaption(QWidget* list) : list_(list) {}

    bool isValid() const override { return list_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const QAccessibleInterface* own = listInterface();
        return own != nullptr ? own->window() : nullptr;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> result;
        if ((match & QAccessible::Labelled) != 0) {
            if (QAccessibleInterface* own = listInterface())
                result.append({own, QAccessible::Labelled});
        }
        return result;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        QAccessibleInterface* own = listInterface();
        return own != nullptr ? own->parent() : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && list_ != nullptr ? list_->accessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }

private:
    QAccessibleInterface* listInterface() const
    {
        return list_ != nullptr ? QAccessible::queryAccessibleInterface(list_) : nullptr;
    }

    QPointer<QWidget> list_;
};

// Qt's own accessible for the list, with the caption's label relation added and no selection
// interface.
class LabelledList : public QAccessibleInterface {
public:
    LabelledList(QAccessibleInterface* own, QWidget* list)
        : own_(own), ownId_(QAccessible::uniqueId(own)),
          captionId_(QAccessible::registerAccessibleInterface(new ListCaption(list)))
    {
    }
    LabelledList(const LabelledList&) = delete;
    LabelledList& operator=(const LabelledList&) = delete;

    bool isValid() const override { return own_->isValid(); }
    QObject* object() const override { return own_->object(); }
    QWindow* window() const override { return own_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto result = own_->relations(match);
        if ((match & QAccessible::Label) != 0) {
            if (QAccessibleInterface* caption = QAccessible::accessibleInterface(captionId_))
                result.append({caption, QAccessible::Label});
        }
        return result;
    }
    QAccessibleInterface* focusChild() const override { return own_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return own_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return own_->parent(); }
    QAccessibleInterface* child(int index) const override { return own_->child(index); }
    int childCount() const override { return own_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return own_->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return own_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { own_->setText(t, text); }
    QRect rect() const override { return own_->rect(); }
    QAccessible::Role role() const override { return own_->role(); }
    QAccessible::State state() const override { return own_->state(); }
    QColor foregroundColor() const override { return own_->foregroundColor(); }
    QColor backgroundColor() const override { return own_->backgroundColor(); }
    void virtual_hook(int id, void* data) override { own_->virtual_hook(id, data); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        // Orca 48 takes a list that gets the focus for its selected entry and brailles that entry
        // alone, so a list entered again would never show its name. Without the selection interface,
        // as on Qt 6.4, the list itself is presented on every entry, by name, and the remembered
        // entry from the first arrow key on.
        if (type == QAccessible::SelectionInterface)
            return nullptr;
#endif
        return own_->interface_cast(type);
    }

protected:
    // The cache deletes this one when the list goes; Qt's own and the caption go with it.
    ~LabelledList() override
    {
        QAccessible::deleteAccessibleInterface(captionId_);
        QAccessible::deleteAccessibleInterface(ownId_);
    }

private:
    QAccessibleInterface* own_;
    QAccessible::Id ownId_;
    QAccessible::Id captionId_;
};

bool makingOwn = false;

QAccessibleInterface* labelledList(const QString& className, QObject* object)
{
    // The factories are asked from the most derived class up; WordList has no meta-object of its
    // own, so it is asked for as a QListWidget.
    if (makingOwn || className != QLatin1String("QListWidget") || dynamic_cast<WordList*>(object) == nullptr)
        return nullptr;
    // Qt's own accessible, made by Qt's factory while this one stands aside. Qt's cache then holds
    // both under the list: the labelled one, put in last, is what every later query finds (the
    // desktop test reads its label on Qt 6.4 and 6.8), and it deletes Qt's own when it goes.
    makingOwn = true;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(object);
    makingOwn = false;
    if (own == nullptr)
        return nullptr;
    return new LabelledList(own, static_cast<QWidget*>(object));
}

void tell(QListWidget* list, QAccessible::Event type, int row)
{
    QAccessibleEvent event(list, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void tellEntryAdded(QListWidget* list)
{
    if (QAccessible::isActive())
        tell(list, QAccessible::ObjectCreated, list->count() - 1);
}

void tellEntriesGoing(QListWidget* list)
{
    if (!QAccessible::isActive())
        return;
    for (int row = list->count() - 1; row >= 0; --row)
        tell(list, QAccessible::ObjectDestroyed, row);
}

void installListLabels()
{
    static const bool installed = [] {
        QAccessible::installFactory(labelledList);
        return true;
    }();
    (void)installed;
}

}  // namespace window
