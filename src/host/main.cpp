/*
 * Creates the Qt application, then returns RunHost's result as exit code.
 */
#include "host/shell/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    return RunHost(QApplication::arguments());
}
