#pragma once
// Whatever speaks for "Vorlesen": the system's speech server in the program, a recorder in
// the tests.

#include <QString>

class Voice {
 public:
  virtual ~Voice() = default;
  // Says `words`, cutting off what is still being said.
  virtual void Say(const QString& words) = 0;
  // −1 .. 1 on Qt's scale, 0 the voice's usual rate (speech::EngineRate).
  virtual void SetRate(double rate) = 0;
  virtual void Stop() = 0;
};
