#include "accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "game.h"

namespace {

// A label to the screen reader, never a progress bar: Orca speaks a progress bar's value every
// few seconds as it changes, which would mean nothing to the player beside the game's own time
// warnings; a label's value it leaves alone. The value is there only so that the bar's own value
// events have somewhere to go.
class ClockAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ClockAccessible(QProgressBar* bar) : QAccessibleWidget(bar, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return widget()->accessibleName() + QStringLiteral(": ") +
               QString::fromStdString(game::timeLeftWords(bar()->value()));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant&) override {}  // the clock is the game's alone
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    const QProgressBar* bar() const { return static_cast<const QProgressBar*>(widget()); }
};

QAccessibleInterface* clockAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClockBar") && object != nullptr && object->isWidgetType())
        return new ClockAccessible(static_cast<QProgressBar*>(object));
    return nullptr;
}

}  // namespace

ClockBar::ClockBar(QWidget* parent) : QProgressBar(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(clockAccessible);
        return true;
    }();
    (void)installed;
    // Its name carries the time, so a screen reader that keeps names learns each new one.
    connect(this, &QProgressBar::valueChanged, this, [this] {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

namespace {

class Announcements : public speech::Announcer {
public:
    explicit Announcements(QObject* source) : source_(source) {}

    bool listening() const override { return QAccessible::isActive(); }

    // Made on the next pass of the event loop, once the command that said it has changed the
    // window: a screen reader ends a braille flash when the focused control changes (the entry
    // field cleared after Add), so an announcement made before that would vanish at once.
    // Queued calls keep their order, so the texts still come in the order they were said.
    void announce(const std::string& utf8Text) override
    {
        QMetaObject::invokeMethod(
            source_,
            [source = source_, text = QString::fromStdString(utf8Text)] {
                QAccessibleAnnouncementEvent event(source, text);
                QAccessible::updateAccessibility(&event);
            },
            Qt::QueuedConnection);
    }

private:
    QObject* source_;
};

}  // namespace

std::unique_ptr<speech::Announcer> screenReaderChannel(QObject* source)
{
    return std::make_unique<Announcements>(source);
}

#else

// Before Qt 6.8 there is no announcement, and nothing else that a screen reader presents in turn.
std::unique_ptr<speech::Announcer> screenReaderChannel(QObject*)
{
    return nullptr;
}

#endif
