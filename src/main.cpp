#include <QApplication>
#include <memory>

#include "speechdvoice.h"
#include "zorvane.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Tzorvania zorvania(std::make_unique<speech::SpeechdVoice>());
    zorvania.show();
    return QApplication::exec();
}
