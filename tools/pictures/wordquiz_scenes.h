#pragma once

// One function per picture of wordquiz; each returns the finished picture at its final size.

#include <QImage>

namespace pictures::wq {

// Snow: title, question 2, and the alpine skier and the red snowboarder of question 5.
QImage titleSkier();
QImage yellowSnowboarder();
QImage slalomSkier();
QImage redSnowboarder();

// Water: question 1, question 4, the water-skier of question 5 and the surfer of question 6.
QImage turningWaterSkier();
QImage jetSkiRider();
QImage towedWaterSkier();
QImage tubeSurfer();

// Air and rock: question 3, and the climber and the skateboarder of question 6.
QImage skydivers();
QImage rockClimber();
QImage stairSkateboarder();

} // namespace pictures::wq
