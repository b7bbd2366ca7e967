// The broken bodies and readings of the default healer's tests serve this healer's tests too; they are
// compiled into this program from there rather than copied.
#include "../healing/broken_bodies.cpp"
#include "../healing/healing_fixture.cpp"
