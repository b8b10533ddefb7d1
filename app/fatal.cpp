#include "fatal.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

void fatal(const QString &what)
{
    std::fprintf(stderr, "murkden: %s\n", qUtf8Printable(what));
    // On the offscreen and minimal platforms nobody could see the box, let alone dismiss it.
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) && platform != u"offscreen"
        && platform != u"minimal")
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), what);
    std::exit(EXIT_FAILURE);
}
