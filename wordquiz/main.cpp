/*
 * Creates the Qt application before any form, starts with Form1 and returns exec's result.
 */
#include "wordquiz/Form1.h"

#include "forms/program.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    forms::Program program(u"wordquiz"_s);
    program.start<wordquiz::Form1>();
    return program.exec();
}
