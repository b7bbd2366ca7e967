// Part files: the interface over platform/kernel/file.
#include "jmil/file.h"

#include "api/call.h"
#include "api/output.h"
#include "file/archive.h"
#include "file/collect.h"
#include "file/container.h"
#include "file/disk.h"
#include "file/load.h"
#include "file/schema.h"

namespace kernel {
namespace {

namespace pf = partfile;

struct OpenedFile {
  pf::Header header;
  pf::Image image;
};

// The file at the path decoded in the format given, or the refusal: not readable in that format
// (not a part file, another format, a schema version this reader does not take), or damaged.
OpenedFile openPartFile(const char16_t* path, int format, bool olderVersions) {
  needPointer(path);
  if (!pf::isFormat(format)) refuse(ZORQMIL_ERR_BAD_VALUE);
  const auto name = pf::pathOf(path);
  if (!name) refuse(ZORQMIL_ERR_BAD_VALUE);
  // Readers try the formats in turn: the header tells another format without reading the rest.
  const auto head = pf::readFile(*name, pf::kLongestHeader);
  if (!head) refuse(ZORQMIL_ERR_FILE);
  // Only these two verdicts are acted on from the head alone. Damaged is let through, since a file
  // cut off at the longest header's length can look broken although the whole is sound; the unwrap
  // of all the bytes decides that.
  const pf::Opened early = pf::unwrap(*head, format).status;
  if (early == pf::Opened::NotPartFile || early == pf::Opened::OtherFormat) refuse(ZORQMIL_ERR_UNREADABLE);
  // A head shorter than the limit is already the whole file and is not read again. With a limit of
  // 100 bytes, a file of 60 would be reused, while one of exactly 100 would be read anew, because
  // it cannot be told from a longer one.
  const auto bytes = head->size() < pf::kLongestHeader ? head : pf::readFile(*name);
  if (!bytes) refuse(ZORQMIL_ERR_FILE);
  pf::Unwrapped unwrapped = pf::unwrap(*bytes, format);
  if (unwrapped.status == pf::Opened::Damaged) refuse(ZORQMIL_ERR_FILE);
  if (unwrapped.status != pf::Opened::Ok) refuse(ZORQMIL_ERR_UNREADABLE);
  const int schema = unwrapped.header.schema;
  // The newest schema accepted is the current one either way; without older versions the window
  // shrinks to that single number.
  const int oldest = olderVersions ? pf::kOldestSchemaVersion : pf::kSchemaVersion;
  if (schema < oldest || schema > pf::kSchemaVersion) refuse(ZORQMIL_ERR_UNREADABLE);
  // Faults inside the body show only while it is decoded, so they are answered with the same code
  // as a damaged wrapping.
  try {
    return {unwrapped.header, pf::decode(unwrapped.body, pf::isBinary(format), schema)};
  } catch (const pf::Malformed&) {
    refuse(ZORQMIL_ERR_FILE);
  }
}

// Turns the exceptions of the check into refusals, each cause with its own code. ZORQMILRead sets
// `mend` only when the caller's retry option is 1, so a caller told ZORQMIL_ERR_READ_RETRY can ask
// again with that option set.
pf::Checked checkPartFile(const pf::Image& image, const Store& store, bool mend) {
  try {
    return pf::check(image, store, mend);
  } catch (const pf::Malformed&) {
    refuse(ZORQMIL_ERR_FILE);
  } catch (const pf::NeedsRetry&) {
    refuse(ZORQMIL_ERR_READ_RETRY);
  } catch (const pf::DefinitionClash&) {
    refuse(ZORQMIL_ERR_BAD_VALUE);
  }
}

}  // namespace
}  // namespace kernel

using kernel::Session;

ZORQMILResult ZORQMILSave(int count, const ZORQMILTag* tags, const char16_t* path, const ZORQMILFileSaveOpt* options) {
  return kernel::query("ZORQMILSave", [&](Session& s) {
    const ZORQMILFileSaveOpt given = options ? *options : ZORQMILFileSaveOpt{};
    if (count < 0 || !kernel::pf::isFormat(given.mode)) kernel::refuse(ZORQMIL_ERR_BAD_VALUE);
    if (count > 0) kernel::needPointer(tags);
    kernel::needPointer(path);
    // Version 0 stands for the current schema; any other number must lie between the oldest and
    // the current one, both included.
    const int schema = given.version == 0 ? kernel::pf::kSchemaVersion : given.version;
    if (schema < kernel::pf::kOldestSchemaVersion || schema > kernel::pf::kSchemaVersion)
      kernel::refuse(ZORQMIL_ERR_CANNOT_SAVE);
    const auto name = kernel::pf::pathOf(path);
    if (!name) kernel::refuse(ZORQMIL_ERR_BAD_VALUE);

    // Every tag is checked to be a live part before anything is collected, so one wrong tag
    // refuses the whole save.
    std::vector<int> parts;
    for (int i = 0; i < count; ++i) {
      const kernel::Entity& e = kernel::needEntity(s.store, tags[i]);
      if (!kernel::isPartClass(e.cls)) kernel::refuse(ZORQMIL_ERR_WRONG_CLASS);
      parts.push_back(tags[i]);
    }
    // The file is built whole in memory before the disk is touched, so parts that cannot be
    // written leave whatever stood at the path alone.
    std::string file;
    try {
      const kernel::pf::Image image = kernel::pf::collect(s.store, parts, schema);
      const kernel::pf::Header header{schema, given.mode, kernel::nativeVersion()};
      file = kernel::pf::wrap(header, kernel::pf::encode(image, kernel::pf::isBinary(given.mode)));
    } catch (const kernel::pf::CannotWrite&) {
      kernel::refuse(ZORQMIL_ERR_CANNOT_SAVE);
    } catch (const kernel::pf::NotWritable&) {
      kernel::refuse(ZORQMIL_ERR_NOT_SUPPORTED);
    } catch (const kernel::pf::Malformed&) {
      kernel::refuse(ZORQMIL_ERR_BAD_VALUE);
    }
    if (!kernel::pf::writeFileAtomically(*name, file)) kernel::refuse(ZORQMIL_ERR_FILE);
  });
}

ZORQMILResult ZORQMILRead(const char16_t* path, const ZORQMILFileReadOpt* options, int* count, ZORQMILTag** parts) {
  return kernel::change("ZORQMILRead", [&](Session& s) {
    kernel::needPointer(count);
    const ZORQMILFileReadOpt given = options ? *options : ZORQMILFileReadOpt{};
    // Decoding sees no store and the check gets a const one, so a file that fails in either has
    // changed nothing; `make` is the first step that can add entities.
    const kernel::OpenedFile opened = kernel::openPartFile(path, given.format, !given.strictVersion);
    kernel::pf::Checked checked = kernel::checkPartFile(opened.image, s.store, given.retry == 1);
    const std::vector<int> tops = kernel::pf::make(opened.image, std::move(checked), s.store);
    kernel::handOut(tops, count, parts);
  });
}

ZORQMILResult ZORQMILPartReceiveVersion(const char16_t* path, int format, ZORQMILNativeSystemVersion* version) {
  return kernel::query("ZORQMILPartReceiveVersion", [&](Session&) {
    kernel::needPointer(version);
    ZORQMILNativeSystemVersion found;
    // Whatever keeps the file from being read in this format, it answers one way.
    try {
      // Older schemas are let in here whatever the caller's habits in reading. The catch also
      // covers a null path or an unknown format, while a null `version` is refused outside it and
      // keeps its own code.
      found = kernel::openPartFile(path, format, true).header.version;
    } catch (const kernel::Refusal&) {
      kernel::refuse(ZORQMIL_ERR_UNREADABLE);
    }
    *version = found;
  });
}
