#include "application.h"
#include "command1_click.h"
#include "fatal.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!displayFound())
        return 1;
    catchFatalErrors();
    QApplication app(argc, argv);
    setUpApplication();
    Form1 form(Command1_Click);
    form.show();
    return QApplication::exec();
}
