// Fuzzes the part-file reader: each input is a whole part file whose frame is mended before it
// is read (body lengths and the CRC recomputed over the mutated bytes), so that mutations reach
// the decoder and the checks behind it rather than stopping at the checksum. The compressed
// formats' inputs hold their bodies plain and are deflated here, since mutating a deflate stream
// would only test zlib. Whatever the read accepts is walked and queried as a component would,
// then deleted, in a fresh session.
#include <jmil/jmil.h>
#include <unistd.h>
#include <zlib.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "api/session.h"

namespace {

constexpr std::string_view kMagic = "%ZQKP ";
constexpr std::string_view kTrailerWord = "%END ";
constexpr std::size_t kTrailerSize = 5 + 8 + 1;

// The header's ten fields, or none when the line does not split into them.
std::vector<std::string> headerFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t blank = std::min(line.find(' ', start), line.size());
    fields.emplace_back(line.substr(start, blank - start));
    start = blank + 1;
  }
  return fields;
}

std::string deflated(std::string_view plain) {
  uLongf size = compressBound(uLong(plain.size()));
  std::string out(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
               uLong(plain.size())) != Z_OK)
    std::abort();
  out.resize(size);
  return out;
}

struct Mended {
  std::string file;
  int format = ZORQMIL_FORMAT_TEXT;  // the header's, so that the read goes past its format check
};

// The input with its stored and inflated lengths and its CRC made to fit the bytes it holds. An
// input without a header line or trailer is read as it is.
Mended mendFrame(std::string_view input) {
  const std::size_t end = input.find('\n');
  if (input.substr(0, kMagic.size()) != kMagic || end == std::string_view::npos ||
      input.size() < end + 1 + kTrailerSize)
    return {std::string(input)};
  std::vector<std::string> fields = headerFields(input.substr(kMagic.size(), end - kMagic.size()));
  const std::string_view body = input.substr(end + 1, input.size() - end - 1 - kTrailerSize);
  int format = ZORQMIL_FORMAT_TEXT;
  std::string stored(body);
  if (fields.size() == 10) {
    if (fields[1].size() == 1 && fields[1][0] >= '0' && fields[1][0] <= '3') format = fields[1][0] - '0';
    const bool compressed = format == ZORQMIL_FORMAT_TEXT_COMPRESSED || format == ZORQMIL_FORMAT_BINARY_COMPRESSED;
    if (compressed) stored = deflated(body);
    fields[8] = std::to_string(stored.size());
    fields[9] = std::to_string(body.size());
  }
  std::string file(kMagic);
  for (std::size_t i = 0; i < fields.size(); ++i) file += (i ? " " : "") + fields[i];
  file += '\n';
  file += stored;
  char trailer[kTrailerSize + 1];
  const auto crc = std::uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(file.data()), uInt(file.size())));
  std::snprintf(trailer, sizeof trailer, "%s%08" PRIx32 "\n", kTrailerWord.data(), crc);
  return {file + trailer, format};
}

// Frees a tag array the kernel handed out, whatever the path out of the scope.
struct Tags {
  int count = 0;
  ZORQMILTag* tags = nullptr;
  ~Tags() {
    if (tags) ZORQMILMemoryRelease(tags);
  }
  const ZORQMILTag* begin() const { return tags; }
  const ZORQMILTag* end() const { return tags + count; }
};

void walkFace(ZORQMILTag face) {
  ZORQMILTag surface = 0;
  ZORQMILFaceGetSurface(face, &surface);
  ZORQMILSpan span;
  if (surface && ZORQMILFaceGetSpan(face, &span) == ZORQMIL_OK) {
    const ZORQMILUVPoint middle{(span.umin + span.umax) / 2, (span.vmin + span.vmax) / 2};
    ZORQMILVector values[4];
    ZORQMILEvaluateSurface(surface, &middle, 1, 1, false, values);
  }
  Tags loops;
  ZORQMILFaceGetLoops(face, &loops.count, &loops.tags);
  for (ZORQMILTag loop : loops) {
    Tags coedges;
    ZORQMILLoopGetCoedges(loop, &coedges.count, &coedges.tags);
    for (ZORQMILTag coedge : coedges) {
      ZORQMILTag next = 0, edge = 0, curve = 0;
      ZORQMILCoedgeGetNext(coedge, &next);
      ZORQMILCoedgeGetEdge(coedge, &edge);
      ZORQMILCoedgeGetCurve(coedge, &curve);
    }
  }
}

void walkEdge(ZORQMILTag edge) {
  ZORQMILTag curve = 0;
  ZORQMILDomain domain;
  if (ZORQMILEdgeGetCurve(edge, &curve) == ZORQMIL_OK && curve && ZORQMILEdgeGetDomain(edge, &domain) == ZORQMIL_OK) {
    ZORQMILVector values[2];
    ZORQMILEvaluateCurve(curve, (domain.low + domain.high) / 2, 1, values);
  }
  ZORQMILTag vertices[2] = {0, 0};
  ZORQMILEdgeGetVertices(edge, vertices);
  double tolerance = 0;
  ZORQMILEdgeGetTolerance(edge, &tolerance);
}

void walkBody(ZORQMILTag body) {
  Tags faces, edges, vertices;
  ZORQMILBodyGetFaces(body, &faces.count, &faces.tags);
  for (ZORQMILTag face : faces) walkFace(face);
  ZORQMILBodyGetEdges(body, &edges.count, &edges.tags);
  for (ZORQMILTag edge : edges) walkEdge(edge);
  ZORQMILBodyGetVertices(body, &vertices.count, &vertices.tags);
  for (ZORQMILTag vertex : vertices) {
    ZORQMILTag point = 0;
    ZORQMILVertexGetPoint(vertex, &point);
  }

  ZORQMILBodyCheckOpt options;
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  if (ZORQMILCheckBody(body, &options, &count, &faults) == ZORQMIL_OK && faults) ZORQMILArrayDelete(faults);
  ZORQMILBox box;
  ZORQMILBounds(body, &box);
  ZORQMILTplgyMassPropsOpt mass;
  mass.amount = 2;
  double amount = 0, weight = 0, centre[3], inertia[9], periphery = 0;
  ZORQMILGetMassProps(1, &body, 0.99, &mass, &amount, &weight, centre, inertia, &periphery, false);
}

// A file of its own for each fuzzing process, gone when the process ends.
const std::string& inputPath() {
  static const std::string* path = [] {
    const char* folder = std::getenv("TMPDIR");
    auto* made =
        new std::string(std::string(folder ? folder : "/tmp") + "/part-file-fuzz-" + std::to_string(::getpid()));
    std::atexit([] { std::remove(inputPath().c_str()); });
    return made;
  }();
  return *path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Mended mended = mendFrame({reinterpret_cast<const char*>(data), size});
  std::ofstream(inputPath(), std::ios::binary | std::ios::trunc) << mended.file;

  kernel::startSession();
  const std::u16string path(inputPath().begin(), inputPath().end());
  ZORQMILFileReadOpt options;
  options.format = mended.format;
  options.retry = 1;
  Tags parts;
  if (ZORQMILRead(path.c_str(), &options, &parts.count, &parts.tags) == ZORQMIL_OK) {
    for (ZORQMILTag part : parts) {
      int cls = 0;
      ZORQMILEntityGetClass(part, &cls);
      if (cls == ZORQMIL_CLASS_BODY) walkBody(part);
    }
    ZORQMILDeleteEntity(parts.count, parts.tags);
  }
  kernel::endSession();
  return 0;
}
