// The least a Qt Widgets program does before the audience sees something: one full-screen
// window painted in one colour. The benchmark from outside measures Vorlent's start against it.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class FilledWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(255, 0, 255));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FilledWindow window;
    // Placed by itself, as on a projector no window manager may be there to do it.
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return application.exec();
}
