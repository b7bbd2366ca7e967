// The frame of every interface function. The body works on the running session and may abandon the call by
// refusing with a result code; nothing thrown leaves the interface. A body writes its outputs last, so that
// a failed call leaves the caller's presets alone. A change that fails, by a refusal or an
// exception, leaves the model as it was: every partition goes back to a milestone taken on entry.
//
//   ZORQMILResult ZORQMILFaceGetSurface(ZORQMILTag face, ZORQMILTag* surface) {
//     return kernel::query("ZORQMILFaceGetSurface", [&](kernel::Session& s) {
//       kernel::Face f = kernel::need<kernel::Face>(s.store, face);
//       kernel::writeOut(surface, f.data().surface);
//     });
//   }
#pragma once

#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/session.h"
#include "jmil/types.h"
#include "store/change_guard.h"
#include "store/error.h"

namespace kernel {

// Thrown inside a body to end the call with a result.
struct Refusal {
  ZORQMILResult result;
};

[[noreturn]] inline void refuse(ZORQMILResult result) { throw Refusal{result}; }
[[noreturn]] inline void refuse(Error error) { throw Refusal{toResult(error)}; }
inline void check(Error error) {
  if (error != Error::None) refuse(error);
}
template <class T>
T take(Result<T> result) {
  if (!result) refuse(result.error);
  return std::move(result.value);
}
template <class T>
void needPointer(const T* pointer) {
  if (!pointer) refuse(ZORQMIL_ERR_NULL_ARGUMENT);
}
// Writes an output that the caller may have passed as null.
template <class T, class V>
void writeOut(T* out, V&& value) {
  if (out) *out = std::forward<V>(value);
}

// The handle of a live entity of the handle's class; refuses 63 for tag 0 or a dead tag, the wrong-class
// code for another class.
template <class H>
H need(const Store& store, int tag) {
  H handle = H::of(store, tag);
  if (!handle) refuse(store.classOf(tag) == ZORQMIL_CLASS_NONE ? ZORQMIL_ERR_NOT_AN_ENTITY : ZORQMIL_ERR_WRONG_CLASS);
  return handle;
}

// Any live entity of a partition; refuses 63 for tag 0 or a dead tag, the wrong-class code for a partition,
// milestone or definition.
inline const Entity& needEntity(const Store& store, int tag) {
  const Entity* entity = store.find(tag);
  if (!entity) refuse(store.classOf(tag) == ZORQMIL_CLASS_NONE ? ZORQMIL_ERR_NOT_AN_ENTITY : ZORQMIL_ERR_WRONG_CLASS);
  return *entity;
}

// The record of class D of a live entity, refused like need.
template <class D>
const D& needData(const Store& store, int tag) {
  return *take(store.need<D>(tag));
}

namespace detail {

template <class Body>
ZORQMILResult runBody(Body& body, Session& session) {
  if constexpr (std::is_void_v<std::invoke_result_t<Body&, Session&>>) {
    body(session);
    return ZORQMIL_OK;
  } else {
    return body(session);
  }
}

template <class Body>
ZORQMILResult runGuarded(Body& body, Session& session) noexcept {
  try {
    return runBody(body, session);
  } catch (const Refusal& refusal) {
    return refusal.result;
  } catch (const std::bad_alloc&) {
    return ZORQMIL_ERR_OUT_OF_MEMORY;
  } catch (...) {
    return ZORQMIL_ERR_COMPUTATION_FAILED;
  }
}

template <class Body>
ZORQMILResult framed(const char* function, bool changes, Body& body) noexcept {
  Session* session = runningSession();
  if (!session) return ZORQMIL_ERR_NO_SESSION;
  ZORQMILResult result = ZORQMIL_OK;
  if (!changes) {
    result = runGuarded(body, *session);
  } else {
    try {
      ChangeGuard guard(session->store);
      result = runGuarded(body, *session);
      if (result == ZORQMIL_OK) {
        guard.keep();
      } else {
        guard.undo();
      }
    } catch (...) {
      result = ZORQMIL_ERR_OUT_OF_MEMORY;
    }
  }
  session->record(function, result);
  return result;
}

}  // namespace detail

// A function that reads the model. Its body returns void (success) or a result.
template <class Body>
ZORQMILResult query(const char* function, Body&& body) noexcept {
  return detail::framed(function, false, body);
}

// A function that changes the model: on failure every change it made is undone.
template <class Body>
ZORQMILResult change(const char* function, Body&& body) noexcept {
  return detail::framed(function, true, body);
}

}  // namespace kernel
