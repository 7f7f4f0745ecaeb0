#pragma once

/// The arc tangents, arc sines and cosines and the tangent, worked out with the four basic
/// operations and the square root alone, so that they answer the same bits in the 64-bit and the
/// 32-bit build. The C library's own are written differently for each: its 32-bit ones run on the
/// old floating-point unit and differ in the last bit for one argument in ten, and a game whose aim
/// and headings go through them would run a different course on each build.
///
/// Each works in double precision and rounds once to the type asked for: the float results are the
/// correctly rounded ones but for the rarest ties, the double ones are within two units in the last
/// place. NaN gives NaN; infinities and signed zeros give what the standard functions give.
namespace kiv::trig {

/// The angle of (x, y) from the positive x axis, in [-pi, pi].
float atan2(float y, float x);
double atan2(double y, double x);

/// In [-pi/2, pi/2].
float atan(float value);
double atan(double value);

/// In [0, pi]; NaN outside [-1, 1].
float acos(float cosine);
double acos(double cosine);

/// In [-pi/2, pi/2]; NaN outside [-1, 1].
float asin(float sine);
double asin(double sine);

/// NaN for an infinity. Arguments beyond about a million radians lose accuracy, not repeatability.
float tan(float radians);
double tan(double radians);

} // namespace kiv::trig
