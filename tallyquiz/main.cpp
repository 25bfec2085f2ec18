/*
 * Runs the questionnaire: sets up Qt, starts Form1 and returns the program's exit status.
 */
#include "tallyquiz/Form1.h"

#include "forms/program.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    forms::Program program(u"tallyquiz"_s);
    program.start<tallyquiz::Form1>();
    return program.exec();
}
