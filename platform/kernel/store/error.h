// Why the store refused a request. A refusal changes nothing; the interface layer turns the
// reason into its result code with toResult, in this one place.
#pragma once

#include <jmil/types.h>

#include <utility>

namespace kernel {

enum class Error {
  None,
  NotAnEntity,       // tag 0, never issued, or dead
  WrongClass,        // the tag names an entity of another class
  GeometryInUse,     // curve, surface or point still used by topology or other geometry
  TransformInUse,    // transform still used by an instance that stays
  PartPlaced,        // body or assembly still placed by an instance whose assembly stays
  AssemblyCycle,     // the instance would make an assembly contain itself
  AttributeExists,   // the entity already has an attribute of a one-per-entity definition
  DefinitionExists,  // an attribute definition of that name exists
  NotOwnerClass,     // the definition does not allow attributes on that class
  BadField,          // field index out of range, or a value of another type
  BadValue,          // a count, interval, tolerance or argument out of range
  BadTopology,       // the edit would break the topology's links
  NotSupported,      // a case the store does not do; nothing changed
};

inline constexpr ZORQMILResult toResult(Error e) {
  switch (e) {
    case Error::None: return ZORQMIL_OK;
    case Error::NotAnEntity: return ZORQMIL_ERR_NOT_AN_ENTITY;
    case Error::WrongClass: return ZORQMIL_ERR_WRONG_CLASS;
    case Error::GeometryInUse:
    case Error::TransformInUse:
    case Error::PartPlaced: return ZORQMIL_ERR_GEOMETRY_IN_USE;
    case Error::AssemblyCycle: return ZORQMIL_ERR_BAD_VALUE;
    case Error::AttributeExists: return ZORQMIL_ERR_ATTRIBUTE_EXISTS;
    case Error::DefinitionExists: return ZORQMIL_ERR_DEFINITION_EXISTS;
    case Error::NotOwnerClass: return ZORQMIL_ERR_WRONG_CLASS;
    case Error::BadField: return ZORQMIL_ERR_BAD_VALUE;
    case Error::BadValue: return ZORQMIL_ERR_BAD_VALUE;
    case Error::BadTopology: return ZORQMIL_ERR_BAD_TOPOLOGY;
    case Error::NotSupported: return ZORQMIL_ERR_NOT_SUPPORTED;
  }
  return ZORQMIL_ERR_BAD_VALUE;
}

// A value, or the reason there is none.
template <class T>
struct Result {
  T value{};
  Error error = Error::None;

  Result(T v) : value(std::move(v)) {}  // NOLINT: a value converts implicitly
  Result(Error e) : error(e) {}         // NOLINT: so does a refusal
  bool ok() const { return error == Error::None; }
  explicit operator bool() const { return ok(); }
};

}  // namespace kernel
