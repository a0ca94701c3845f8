#include "notice.h"

#include <QAccessibleObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Long enough for a screen reader to ask the notification its role and its text.
constexpr int NoticeShownMs = 5000;

// A notification that belongs to no widget of its own: it is only ever told.
class NoticeAccessible : public QAccessibleObject
{
public:
    NoticeAccessible(QObject *holder, QWidget &control, QString text)
        : QAccessibleObject(holder)
        , beside(&control)
        , noticeText(std::move(text))
    { }

    QAccessibleInterface *parent() const override
    {
        return beside ? QAccessible::queryAccessibleInterface(beside) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? noticeText : QString();
    }
    QRect rect() const override { return beside ? parent()->rect() : QRect(); }

private:
    const QPointer<QWidget> beside;
    const QString noticeText;
};

} // namespace

void tellNotice(QWidget &control, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    // The interface is named by its object, which takes it along when it goes.
    auto *holder = new QObject(&control);
    auto *notice = new NoticeAccessible(holder, control, text);
    QAccessible::registerAccessibleInterface(notice);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QTimer::singleShot(NoticeShownMs, holder, [holder, notice] {
        QAccessibleEvent hidden(notice, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
        delete holder;
    });
}
