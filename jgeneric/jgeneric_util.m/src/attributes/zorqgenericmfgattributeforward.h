// How a member of the attribute facade reaches its definition: the singleton's Instance, then one accessor
// with the member's arguments. Each template gives a plain function, so that a facade member is one line
// naming its accessor.
#pragma once

#include "jmil/values.h"
#include "zorqstring.h"

namespace Ps_AttFacade {

template <class Accessor>
struct Forward;
template <class Att, class... Args>
struct Forward<bool (Att::*)(int, Args...) const> {
  // Att may be a base of the singleton's class; its Instance is the singleton's all the same.
  template <bool (Att::*accessor)(int, Args...) const>
  static bool call(int entity, Args... args) {
    const Att& definition = Att::Instance();
    return (definition.*accessor)(entity, args...);
  }
  template <bool (Att::*accessor)(int, Args...) const>
  static bool callWithVector(int entity, ZORQMILVector vector) {
    const Att& definition = Att::Instance();
    return (definition.*accessor)(entity, vector);
  }
};

// The accessor with its own arguments and result.
template <auto accessor>
inline constexpr auto forward = &Forward<decltype(accessor)>::template call<accessor>;

// A vector setter that takes its vector by value.
template <auto accessor>
inline constexpr auto forwardVector = &Forward<decltype(accessor)>::template callWithVector<accessor>;

// A new wide buffer of the text, the caller's, given back through ReleaseMemoryOf.
wchar_t* newWideText(const ZORQString& text);

// Wide texts: the getter always hands out a buffer, an empty text when nothing was read.
template <class Att, bool (Att::*get)(int, ZORQString&) const>
bool getWide(int entity, wchar_t*& text) {
  text = nullptr;
  ZORQString read;
  const bool found = (Att::Instance().*get)(entity, read);
  text = newWideText(read);
  return found;
}
template <class Att, bool (Att::*set)(int, const ZORQString&) const>
bool setWide(int entity, const wchar_t* text) {
  return (Att::Instance().*set)(entity, ZORQString(text));
}

// A flag stored as 1 or 0; without a stored value the flag is `absent` and the result false.
template <class Att, bool absent>
bool getMapped(int entity, bool& flag) {
  int value = absent ? 1 : 0;
  const bool found = Att::Instance().get(entity, value);
  flag = value == 1;
  return found;
}
template <class Att>
bool setMapped(int entity, bool flag) {
  return Att::Instance().set(entity, flag ? 1 : 0);
}

}  // namespace Ps_AttFacade
