#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QMdiArea;
class QMdiSubWindow;
class QFocusEvent;
class QPushButton;

// A window inside the frame: its Load handler runs when it is loaded, its Unload handler when it
// is closed, however it is closed, and the closing is never cancelled. Inside it its access keys
// win over the menu titles, and Enter presses the focused button or else its default one.
class ChildWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Border { Fixed, FixedWithMinimise };

    bool isLoaded() const { return loaded; }
    QMdiSubWindow *subWindow() const;

    // Closes the window as its close box does, through its Unload handler; a window that is
    // not loaded stays as it is.
    void unload();

protected:
    // The window's face is MS Sans Serif at facePoints; its controls take it unless they are
    // given another. Made with it, they are laid out once.
    ChildWindow(const QString &caption, QSize clientArea, Border border, qreal facePoints = 8);

    virtual void Load() { }
    virtual void Unload() { }

    // The focus order of the window's controls; the first one has the focus when it opens.
    void setFocusOrder(std::initializer_list<QWidget *> controls);
    void setDefaultButton(QPushButton *button);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class WindowInstance;

    void showIn(QMdiArea &area);
    static void addWindowKeys(QMdiSubWindow &sub);
    static void offerNoResizing(QMdiSubWindow &sub);

    // The jobs of the event filter, one for each kind of event it watches; each says whether it
    // took the event.
    bool layoutRequestOnWindow(const QEvent &event) const;
    bool layoutRequestOnClosedSubWindow(const QEvent &event) const;
    bool keepSelectionOnVisitOutside(QWidget *control, const QFocusEvent &focusOut) const;
    bool showOnlyOwnToolTip(QWidget *control) const;
    bool pressOwnButtonForAccessKey(QKeyEvent &key) const;

    QPushButton *buttonForAccessKey(const QKeyEvent &event) const;
    // Whether the focus, going out of one of the window's controls, leaves the window for a
    // while: for the menu bar, or for another child window.
    bool visitsOutside(const QFocusEvent &focusOut) const;
    // The control a widget is part of: itself, or the text box or list it belongs to.
    QWidget *controlOf(QWidget *widget) const;

    const Border borderKind;
    bool loaded = false;
    QWidget *firstControl = nullptr;
    QPushButton *defaultButton = nullptr;
};

// The one instance of a window class: touching it loads and shows the window if it is not
// loaded; unloading closes it, and the next touch makes a fresh one.
class WindowInstance
{
public:
    using Factory = std::function<ChildWindow *()>;

    WindowInstance(QMdiArea &area, Factory create);

    ChildWindow &touch();
    // Touches the window, then shows it again and makes it the active one.
    void show();
    bool isLoaded() const;
    void unload();

private:
    QMdiArea &workspace;
    Factory createWindow;
    QPointer<ChildWindow> window;
};

// The same, typed for the window class so that its controls can be reached: `entry->txtName`.
template <class Window> class DefaultInstance
{
public:
    DefaultInstance(QMdiArea &area, std::function<Window *()> create)
        : instance(area, std::move(create))
    { }

    Window *operator->() { return &static_cast<Window &>(instance.touch()); }
    Window &operator*() { return static_cast<Window &>(instance.touch()); }
    void show() { instance.show(); }
    bool isLoaded() const { return instance.isLoaded(); }
    void unload() { instance.unload(); }

private:
    WindowInstance instance;
};
