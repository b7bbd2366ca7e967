// Tags, result codes and the kernel's enumerations.
//
// Every code a caller may compare with has a name here. Names follow one scheme:
// ZORQMIL_<FAMILY>_<NAME>, with ZORQMIL_OK for success and ZORQMIL_ERR_* for the other results.
// The enumerations are unscoped with an int representation, so that the codes compare with the
// plain ints that callers preset and store.
#pragma once

// An entity of the kernel: body, face, curve, partition, milestone, attribute, definition ...
// 0 names no entity; tags are never reused, so a stale tag stays dead.
using ZORQMILTag = int;
inline constexpr ZORQMILTag ZORQMIL_NO_TAG = 0;

// What every kernel function returns. 0 is success; the named codes below are the rest.
using ZORQMILResult = int;

enum ZORQMILResultCode : int {
  ZORQMIL_OK = 0,
  ZORQMIL_ERR_DEFINITION_EXISTS = 5,     // an attribute definition of that name exists; it is kept
  ZORQMIL_ERR_ATTRIBUTE_EXISTS = 9,      // the entity already carries an attribute of that definition
  ZORQMIL_ERR_CLOSED_FLAG_WRONG = 13,    // a B-spline record's closed flag contradicts its data
  ZORQMIL_ERR_SPAN_OUTSIDE = 14,         // parameter span empty or outside the surface
  ZORQMIL_ERR_CONTINUITY_REFUSED = 21,   // refused by the session's continuity check
  ZORQMIL_ERR_TOLERANCE_SWALLOWS = 25,   // the tolerance would swallow a short neighbouring edge
  ZORQMIL_ERR_NO_SESSION = 39,           // no session is running
  ZORQMIL_ERR_NOT_EVALUABLE = 41,        // the geometry cannot be evaluated there
  ZORQMIL_ERR_BAD_INTERVAL = 43,         // interval empty or low above high
  ZORQMIL_ERR_TOO_LARGE = 47,            // the entity reaches outside the size box
  ZORQMIL_ERR_GEOMETRY_IN_USE = 59,      // geometry still used by topology or other geometry
  ZORQMIL_ERR_NOT_RIGID = 61,            // transform scales, shears or mirrors
  ZORQMIL_ERR_NOT_AN_ENTITY = 63,        // tag 0, dead or never issued
  ZORQMIL_ERR_OUTSIDE_DOMAIN = 64,       // interval lies outside the curve's domain
  ZORQMIL_ERR_NO_TANGENT = 66,           // no tangent at that parameter
  ZORQMIL_ERR_CHECK_UNFINISHED = 71,     // a check could not finish
  ZORQMIL_ERR_SELF_INTERSECTING = 77,    // surface refused as self-intersecting
  ZORQMIL_ERR_TOLERANCE_NOT_MET = 82,    // no approximation within the tolerance
  ZORQMIL_ERR_SURFACE_SELF_X = 86,       // the surface intersects itself and could not be repaired
  ZORQMIL_ERR_NOTHING_TO_RELEASE = 88,   // release of memory the kernel did not hand out
  ZORQMIL_ERR_EDGE_CANNOT_MERGE = 91,    // closed edge, or the only edge of its loop
  ZORQMIL_ERR_NOT_AN_END = 92,           // the vertex is no end of that edge
  ZORQMIL_ERR_CONVERSION_FAILED = 111,   // conversion to a B-spline failed
  ZORQMIL_ERR_SINGULAR = 115,            // singular point or no such curve (pole, degenerate side)
  ZORQMIL_ERR_UNREADABLE = 129,          // the file is not readable in that format
  ZORQMIL_ERR_CANNOT_SAVE = 130,         // the requested version cannot be written
  ZORQMIL_ERR_READ_RETRY = 135,          // read again with the retry field set
  ZORQMIL_ERR_NO_FIT = 144,              // no curve within this tolerance
  ZORQMIL_ERR_BAD_TOPOLOGY = 146,        // bad loops or inconsistent topology
  ZORQMIL_ERR_COMPUTATION_FAILED = 161,  // a numerical computation failed
  // Failures that the Parts do not number; values of our own, clear of theirs.
  ZORQMIL_ERR_NULL_ARGUMENT = 201,  // a required pointer is null
  ZORQMIL_ERR_WRONG_CLASS = 202,    // the tag names an entity of another class
  ZORQMIL_ERR_BAD_VALUE = 203,      // a count, index, record or number is out of range
  ZORQMIL_ERR_FILE = 204,           // the file cannot be opened, written or is damaged
  ZORQMIL_ERR_NOT_SUPPORTED = 205,  // the kernel cannot do this case; nothing changed
  ZORQMIL_ERR_OUT_OF_MEMORY = 206,
  ZORQMIL_ERR_SESSION_RUNNING = 207,  // a session is already running
};

// Codes of this result space that the component itself produces; the kernel never answers them.
enum ZORQMILCallerResultCode : int {
  ZORQMIL_ERR_CHECKS_OFF_ONLY = 70,  // surface attached only with the session's checks off
  ZORQMIL_ERR_SET_ASIDE = 156,       // a healer set the face aside
  ZORQMIL_ERR_NOTHING_DONE = 157,    // nothing done; also the preset "not yet made"
};

// Entity classes, as ZORQMILEntityGetClass reports them. The abstract classes (any surface, any
// curve) only name owners of attribute definitions.
enum ZORQMILClassEnm : int {
  ZORQMIL_CLASS_NONE = 300,  // preset: the query said nothing
  ZORQMIL_CLASS_GROUP = 301,
  ZORQMIL_CLASS_PARTITION = 302,  // ours: no Part numbers it
  ZORQMIL_CLASS_ASSEMBLY = 303,
  ZORQMIL_CLASS_INSTANCE = 304,
  ZORQMIL_CLASS_REGION = 305,
  ZORQMIL_CLASS_SHELL = 306,
  ZORQMIL_CLASS_FACE = 307,
  ZORQMIL_CLASS_LOOP = 308,
  ZORQMIL_CLASS_EDGE = 309,
  ZORQMIL_CLASS_COEDGE = 310,
  ZORQMIL_CLASS_VERTEX = 311,
  ZORQMIL_CLASS_TRANSFORM = 312,  // ours
  ZORQMIL_CLASS_SURFACE = 313,    // any surface
  ZORQMIL_CLASS_PLANE = 314,
  ZORQMIL_CLASS_CYLINDER = 315,
  ZORQMIL_CLASS_CONE = 316,
  ZORQMIL_CLASS_SPHERE = 317,
  ZORQMIL_CLASS_TORUS = 318,
  ZORQMIL_CLASS_BSURFACE = 319,
  ZORQMIL_CLASS_OFFSET_SURFACE = 320,
  ZORQMIL_CLASS_SWEPT_SURFACE = 321,
  ZORQMIL_CLASS_SPUN_SURFACE = 322,
  ZORQMIL_CLASS_BLEND_SURFACE = 323,
  ZORQMIL_CLASS_CURVE = 324,  // any curve
  ZORQMIL_CLASS_LINE = 325,
  ZORQMIL_CLASS_CIRCLE = 326,
  ZORQMIL_CLASS_ELLIPSE = 327,
  ZORQMIL_CLASS_BCURVE = 328,    // 2D or 3D
  ZORQMIL_CLASS_SP_CURVE = 329,  // a 2D curve on a surface
  ZORQMIL_CLASS_TRIMMED_CURVE = 330,
  ZORQMIL_CLASS_POINT = 331,
  ZORQMIL_CLASS_ATTRIBUTE = 332,  // ours
  ZORQMIL_CLASS_BODY = 333,
  ZORQMIL_CLASS_ATTRIB_DEF = 334,  // ours
  ZORQMIL_CLASS_MILESTONE = 335,   // ours
  ZORQMIL_CLASS_INTERSECTION_CURVE = 336,
  ZORQMIL_CLASS_ANY = 338,  // group kind: members of any class
};

inline constexpr bool ZORQMILIsSurfaceClass(int c) {
  return c >= ZORQMIL_CLASS_PLANE && c <= ZORQMIL_CLASS_BLEND_SURFACE;
}
inline constexpr bool ZORQMILIsCurveClass(int c) {
  return (c >= ZORQMIL_CLASS_LINE && c <= ZORQMIL_CLASS_TRIMMED_CURVE) || c == ZORQMIL_CLASS_INTERSECTION_CURVE;
}

// Body types, as ZORQMILBodyGetType reports them.
enum ZORQMILBodyTypeEnm : int {
  ZORQMIL_BODY_POINT = 0,  // a one-point minimum body
  ZORQMIL_BODY_ACORN = 1,  // other vertex bodies: isolated points
  ZORQMIL_BODY_SOLID = 2,
  ZORQMIL_BODY_WIRE = 3,
  ZORQMIL_BODY_SHEET = 4,
  ZORQMIL_BODY_GENERAL = 5,  // mixed dimension
};

// Fault codes of the body, face, edge and geometry checks (ZORQMILCheckError::code). The checks
// report them in this order, so that a caller that reads only the first sees the most basic.
enum ZORQMILCheckFaultEnm : int {
  ZORQMIL_FAULT_NONE = 0,
  ZORQMIL_FAULT_CORRUPT = 1,                   // body: broken links, unclosed loop; reported alone
  ZORQMIL_FAULT_INSIDE_OUT = 3,                // body: solid inside out
  ZORQMIL_FAULT_SHELL_DISCONNECTED = 4,        // shell: faces not connected or not oriented alike
  ZORQMIL_FAULT_EDGE_SENSE_STALE = 5,          // edge: stored sense or interval is stale
  ZORQMIL_FAULT_VERTEX_OFF_EDGE = 6,           // edge, vertex: vertex off the curve beyond its tolerance
  ZORQMIL_FAULT_EDGE_CURVE_REVERSED = 7,       // edge: marked as running with a curve that runs end to start
  ZORQMIL_FAULT_COEDGE_CURVES_APART = 8,       // edge: tolerant edge's coedge curves beyond its tolerance
  ZORQMIL_FAULT_EDGE_VERTICES_CLOSE = 9,       // edge: two distinct vertices nearer than their tolerances
  ZORQMIL_FAULT_WIRE_EDGES_CROSS = 11,         // edge, edge, point: wire edges meet away from a vertex
  ZORQMIL_FAULT_INVALID_GEOMETRY = 16,         // curve or surface: bad definition, or outside the size box
  ZORQMIL_FAULT_VERTEX_OFF_FACE = 17,          // face, vertex
  ZORQMIL_FAULT_EDGE_OFF_FACE = 18,            // face, edge
  ZORQMIL_FAULT_LOOP_ORDER = 19,               // face: edges wrongly ordered round a vertex met twice
  ZORQMIL_FAULT_SINGULAR_WITHOUT_VERTEX = 20,  // face, point: apex or tip inside the face without a vertex
  ZORQMIL_FAULT_BAD_LOOPS = 21,                // face: loops bound no finite region
  ZORQMIL_FAULT_BOUNDARY_SELF_X = 22,          // face, point: boundary crosses or touches itself
  ZORQMIL_FAULT_FACES_CLASH = 25,              // face, face, point
  ZORQMIL_FAULT_GEOMETRY_SELF_X = 26,          // curve or surface, point: geometry intersects itself
  ZORQMIL_FAULT_DEGENERATE_GEOMETRY = 27,      // curve or surface: zero length, vanishing tangent
  ZORQMIL_FAULT_SHELLS_MISPLACED = 28,         // shell: wrongly nested or in the wrong region
  ZORQMIL_FAULT_G1_DISCONTINUITY = 31,         // face or edge (or the geometry), point: tangent break
  ZORQMIL_FAULT_GEOMETRY_MISSING = 34,         // edge (or face, vertex): no curve or surface
};

// Loop types, as ZORQMILLoopGetType reports them. Outer loops are 2, 3, 5 and 6.
enum ZORQMILLoopTypeEnm : int {
  ZORQMIL_LOOP_VERTEX = 0,   // an isolated vertex
  ZORQMIL_LOOP_HOLE = 1,     // inner loop
  ZORQMIL_LOOP_OUTER = 2,    // plain outer loop
  ZORQMIL_LOOP_WINDING = 3,  // winds round a periodic direction
  ZORQMIL_LOOP_LIKELY_HOLE = 4,
  ZORQMIL_LOOP_LIKELY_OUTER = 5,
  ZORQMIL_LOOP_OUTER_SINGULAR = 6,  // outer loop round a pole
  ZORQMIL_LOOP_UNDECIDED = 7,       // undecidable at present tolerances
  ZORQMIL_LOOP_OTHER_PERIODIC = 8,
  ZORQMIL_LOOP_INVALID = 9,
};

inline constexpr bool ZORQMILIsOuterLoopType(int t) {
  return t == ZORQMIL_LOOP_OUTER || t == ZORQMIL_LOOP_WINDING || t == ZORQMIL_LOOP_LIKELY_OUTER ||
         t == ZORQMIL_LOOP_OUTER_SINGULAR;
}

// States of a sheet made from trimmed parameter curves. Only the good state ends the caller's
// tolerance ladder; 0 is not a state.
enum ZORQMILSheetStateEnm : int {
  ZORQMIL_SHEET_LOOPS_CROSS = 22,  // the boundary intersects itself
  ZORQMIL_SHEET_GOOD = 35,
  ZORQMIL_SHEET_TOLERANCE_COARSE = 36,  // tolerance too coarse for the curves
  ZORQMIL_SHEET_UNCHECKED = 37,         // made, but it fails the check
  ZORQMIL_SHEET_REDUNDANT_EDGES = 38,
  ZORQMIL_SHEET_LOOP_DIRECTION = 39,  // a loop wrongly directed or chained; a body still comes back
};

// Where a relation of topology runs along its edge (relation arrays of the topology builders).
enum ZORQMILTplgySenseEnm : int {
  ZORQMIL_SENSE_ALONG = 0,
  ZORQMIL_SENSE_AGAINST = 1,
  ZORQMIL_SENSE_NONE = 2,
};

// Fault state of the topology builders; anything but good is a refusal.
enum ZORQMILBodyFaultsEnm : int {
  ZORQMIL_BODYFAULT_GOOD = 0,
  ZORQMIL_BODYFAULT_BAD_INDEX = 1,      // a relation names no entry of the class array
  ZORQMIL_BODYFAULT_BAD_CLASS = 2,      // a class or a parent-child pair the builder does not take
  ZORQMIL_BODYFAULT_BAD_STRUCTURE = 3,  // relations that form no valid topology
};

// Kind of a parameter limit (ZORQMILParamDef), 32 bits.
enum ZORQMILParamLimitEnm : int {
  ZORQMIL_LIMIT_UNBOUNDED = 0,
  ZORQMIL_LIMIT_POLE = 1,  // the surface collapses to a point along this end
  ZORQMIL_LIMIT_BOUNDED = 2,
  ZORQMIL_LIMIT_CLOSED_END = 3,  // end of a closed, non-periodic curve
};

// Periodicity of a parameter (ZORQMILParamDef): 1 is not periodic, any other value periodic.
enum ZORQMILParamPeriodicEnm : int {
  ZORQMIL_PARAM_NOT_PERIODIC = 1,
  ZORQMIL_PARAM_PERIODIC = 2,
};

// Kind of a hit of ZORQMILFaceIntersectCurve.
enum ZORQMILFaceIntrsctTypeEnm : int {
  ZORQMIL_FACEHIT_TOUCH = 0,   // touches the boundary and stays outside
  ZORQMIL_FACEHIT_ON = 1,      // runs along the boundary
  ZORQMIL_FACEHIT_INSIDE = 2,  // an isolated point inside the face
  ZORQMIL_FACEHIT_SINGULAR = 3,
  ZORQMIL_FACEHIT_ENTER = 4,  // the curve enters the face here
  ZORQMIL_FACEHIT_LEAVE = 5,  // the curve leaves the face here
};

// Outcome of ZORQMILEdgeResetTolerance.
enum ZORQMILTolerResetResultEnm : int {
  ZORQMIL_RESET_EXACT = 0,  // an exact curve was made
  ZORQMIL_RESET_FAILED = 1,
  ZORQMIL_RESET_NEAR_TANGENT = 2,  // the two surfaces are nearly tangent
};

// Validity of a body made by a local operation.
enum ZORQMILLocalCheckEnm : int {
  ZORQMIL_LOCAL_OK = 0,
  ZORQMIL_LOCAL_FAILED = 1,
};

// Status of a range (nearest point) query.
enum ZORQMIRangeResultEnm : int {
  ZORQMIL_RANGE_FOUND = 0,
  ZORQMIL_RANGE_NOT_FOUND = 1,
};

// Kind of a starting guess of a range query.
enum ZORQMILRangeGuessEnm : int {
  ZORQMIL_GUESS_NONE = 0,
  ZORQMIL_GUESS_PARAMETER = 1,
};

// Part file formats, tried in this order when reading.
enum ZORQMILFileFormatEnm : int {
  ZORQMIL_FORMAT_TEXT = 0,
  ZORQMIL_FORMAT_BINARY = 1,
  ZORQMIL_FORMAT_TEXT_COMPRESSED = 2,
  ZORQMIL_FORMAT_BINARY_COMPRESSED = 3,
};

// Type of an attribute field.
enum ZORQMILAttbFieldTypeEnm : int {
  ZORQMIL_FIELD_INTEGER = 0,
  ZORQMIL_FIELD_DOUBLE = 1,
  ZORQMIL_FIELD_STRING = 2,  // 8-bit
  ZORQMIL_FIELD_VECTOR = 3,
  ZORQMIL_FIELD_POSITION = 4,
  ZORQMIL_FIELD_DIRECTION = 5,
  ZORQMIL_FIELD_AXES = 6,
  ZORQMIL_FIELD_UNKNOWN = 7,
  ZORQMIL_FIELD_POINTER = 8,  // 64 bits
  ZORQMIL_FIELD_UNICODE = 9,  // UTF-16
};

// Class of an attribute definition: passed on and kept, never interpreted.
enum ZORQMILAttbDefnClassEnm : int {
  ZORQMIL_DEFCLASS_PLAIN = 0,
  ZORQMIL_DEFCLASS_5 = 5,
};

// Edge type, first field of ZORQMILGetEdgeType: how many vertices bound the edge.
enum ZORQMILEdgeVertexKindEnm : int {
  ZORQMIL_EDGE_RING = 0,    // no vertices
  ZORQMIL_EDGE_OPEN = 1,    // two vertices
  ZORQMIL_EDGE_CLOSED = 2,  // closed on one vertex
};

// Edge type, second field: what uses the edge.
enum ZORQMILEdgeUseKindEnm : int {
  ZORQMIL_EDGE_WIRE = 0,      // no face
  ZORQMIL_EDGE_LAMINAR = 1,   // one face
  ZORQMIL_EDGE_MANIFOLD = 2,  // two faces
  ZORQMIL_EDGE_GENERAL = 3,   // more than two faces
};

// Sign of a shell: sheets export the shells of signs 0 and 2.
enum ZORQMILShellSignEnm : int {
  ZORQMIL_SHELLSIGN_FRONT = 0,  // a closed sheet's side that is exported
  ZORQMIL_SHELLSIGN_BACK = 1,   // its other side
  ZORQMIL_SHELLSIGN_OPEN = 2,   // a shell of an open sheet, or of a solid
};

// Type of a shell; types 1 and 3 hold wire edges.
enum ZORQMILShellTypeEnm : int {
  ZORQMIL_SHELL_FACES = 0,
  ZORQMIL_SHELL_WIRES = 1,
  ZORQMIL_SHELL_VERTEX = 2,  // an acorn: a lone vertex
  ZORQMIL_SHELL_MIXED = 3,   // wires and faces
};

// Outcome of ZORQMILFindTplgyClash for a pair of bodies.
enum ZORQMILClashKindEnm : int {
  ZORQMIL_CLASH_NONE = 0,
  ZORQMIL_CLASH_FIRST_INSIDE = 1,   // the first body lies inside the second
  ZORQMIL_CLASH_SECOND_INSIDE = 2,  // the second lies inside the first
  ZORQMIL_CLASH_BOUNDARIES = 3,     // the boundaries cross or touch
};

// Direction of an iso-parameter cut (ZORQMILFaceSplitAtParam).
enum ZORQMILSplitDirectionEnm : int {
  ZORQMIL_SPLIT_CONSTANT_U = 0,
  ZORQMIL_SPLIT_CONSTANT_V = 1,
};

// Boolean operations.
enum ZORQMILBooleanOpEnm : int {
  ZORQMIL_BOOLEAN_UNITE = 0,
  ZORQMIL_BOOLEAN_SUBTRACT = 1,
  ZORQMIL_BOOLEAN_INTERSECT = 2,
};

// Stored values of the group-type attribute that the component writes on its groups.
enum ZORQMILGroupTypeEnm : int {
  ZORQMIL_GROUPTYPE_NOTE = 9,
  ZORQMIL_GROUPTYPE_WCS = 12,
};
