/*
 * Watches a form's window and, whenever it moves, pushes it back into the free area of its screen.
 */
#include "platform/ui/OnScreen.h"

#include "platform/ui/Form.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

class HoldOnScreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            if (auto* window = qobject_cast<QWidget*>(watched); window && window->screen()) {
                const QRect screen = window->screen()->availableGeometry();
                // Its frame, title bar and borders with it, as the user sees the window.
                const QRect frame = window->frameGeometry();
                QPoint place = frame.topLeft();
                // QRect's right() is the last pixel inside: on a screen of 0 to 1365, a frame 400
                // wide goes to 1365 + 1 - 400 = 966.
                if (frame.right() > screen.right())
                    place.setX(screen.right() + 1 - frame.width());
                if (frame.bottom() > screen.bottom())
                    place.setY(screen.bottom() + 1 - frame.height());
                // Left and top come last, so a window larger than the screen keeps its title bar
                // in view.
                place.setX(std::max(place.x(), screen.left()));
                place.setY(std::max(place.y(), screen.top()));
                // The move sends another Move event, which ends here once the place fits.
                if (place != window->pos())
                    window->move(place);
            }
        return false;
    }
};

} // namespace

void KeepOnScreen(TForm& form)
{
    QWidget& window = *form.Widget();
    window.installEventFilter(new HoldOnScreen(&window));
}
