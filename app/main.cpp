#include "application.h"
#include "command1_click.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    Form1 form(Command1_Click);
    form.show();
    return QApplication::exec();
}
