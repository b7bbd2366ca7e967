// Saving and reading part files through the interface: models come back the same in every
// format, damaged and inconsistent files are refused with nothing made, and a failed save leaves
// the earlier file whole.
#include <gtest/gtest.h>
#include <jmil/jmil.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "api/session.h"
#include "file/collect.h"
#include "file/container.h"
#include "file/schema.h"
#include "geometry/bspline_curve.h"
#include "geometry/curve.h"
#include "geometry/derived_curves.h"
#include "part_models.h"
#include "store/geometry.h"
#include "store/group.h"
#include "support/kernel/test_bodies.h"
#include "topology/editor.h"

namespace kernel::testing {
namespace {

namespace fs = std::filesystem;

// The order matters to the test that tries the formats in turn: a file saved as compressed text is
// refused twice, read at the third try, and compressed binary is then not tried.
constexpr int kFormats[] = {ZORQMIL_FORMAT_TEXT, ZORQMIL_FORMAT_BINARY, ZORQMIL_FORMAT_TEXT_COMPRESSED,
                            ZORQMIL_FORMAT_BINARY_COMPRESSED};

// A file that cannot be opened gives an empty string, not an error.
std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// The stream is a temporary, so it is flushed and closed at the end of the statement and a read on
// the next line sees the full content.
void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives each test a running session and a temporary folder of its own, with helpers that wrap the
// interface calls. The models are built in the current partition; a test then calls newPartition()
// so that what a read makes can be counted and compared apart from them.
class PartFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(startSession(), nullptr);
    // mkdtemp writes the folder's final name over the X's in place, so this has to be a writable
    // array and not a pointer to a literal.
    char name[] = "/tmp/part-file-test-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override {
    endSession();
    // Setting KEEP_PART_FILES in the environment, to any value, leaves the folder behind for
    // inspection.
    if (!std::getenv("KEEP_PART_FILES")) fs::remove_all(folder_);
  }

  // Looked up at each call, because a test may end its session and start another; a reference kept
  // across that would refer to the store of the ended session.
  Store& store() { return runningSession()->store; }
  int current() { return store().currentPartition(); }
  // The measure for "nothing was made": tests take this count before and after a read and expect
  // it unchanged.
  std::size_t entities(int partition) { return store().list(partition, ListKind::All).size(); }
  // The new partition becomes the current one, which is where a later read puts its entities. The
  // models built before stay in their own partition.
  int newPartition() {
    ZORQMILTag p = 0;
    EXPECT_EQ(ZORQMILPartitionCreateEmpty(&p), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILPartitionSetCurrent(p), ZORQMIL_OK);
    return p;
  }

  // A path in the test's folder; the name is ASCII unless given in UTF-16.
  std::u16string path(const std::u16string& name) {
    // Widening char by char is right only for ASCII, which the folder's name is; the name argument
    // is already UTF-16 and is appended as it stands.
    const std::string f = folder_.string();
    return std::u16string(f.begin(), f.end()) + u"/" + name;
  }
  fs::path file(const std::u16string& name) { return fs::path(path(name)); }

  // The default version 0 does not act as version 1: the models save under it, while version 1
  // refuses them. An empty list passes a count of 0 and a pointer that may be null.
  ZORQMILResult save(const std::vector<int>& tops, const std::u16string& name, int mode, int version = 0) {
    ZORQMILFileSaveOpt options;
    options.mode = mode;
    options.version = version;
    return ZORQMILSave(int(tops.size()), tops.data(), path(name).c_str(), &options);
  }

  // What one read answered, with the state of its outputs. The values set here are ones a
  // successful read does not give, so an output that was left alone can be told from one that was
  // written.
  struct Read {
    ZORQMILResult result = -1;
    int count = -1;  // preset: a refusal leaves it
    std::vector<ZORQMILTag> parts;
    bool arrayUntouched = false;
  };
  Read read(const std::u16string& name, int format, int retry = 0, bool strict = false) {
    ZORQMILFileReadOpt options;
    options.format = format;
    options.strictVersion = strict;
    options.retry = retry;
    Read r;
    // The array pointer starts at a local variable, so a refusal that wrote null or anything else
    // to it shows as a changed address.
    ZORQMILTag preset = 0;
    ZORQMILTag* array = &preset;
    r.result = ZORQMILRead(path(name).c_str(), &options, &r.count, &array);
    r.arrayUntouched = array == &preset;
    // After a refusal the pointer still leads to the local preset, which must not be released.
    // After reading a file without parts it is null, and there is nothing to copy. Otherwise the
    // tags are copied out first, since the array is gone once released.
    if (r.result == ZORQMIL_OK && array) {
      r.parts.assign(array, array + r.count);
      ZORQMILMemoryRelease(array);
    }
    return r;
  }
  ZORQMILResult version(const std::u16string& name, int format, ZORQMILNativeSystemVersion* v) {
    return ZORQMILPartReceiveVersion(path(name).c_str(), format, v);
  }

  // A refused read made nothing and wrote no output. The version query refuses too unless the
  // file is whole and only its content is wrong, which it does not look into.
  void expectRefused(const std::u16string& name, int format, const std::string& what, bool whole = false) {
    // Damaged files are read with the retry already granted, so the refusal cannot be just the
    // request for a retry that older files get.
    const int partition = current();
    const std::size_t before = entities(partition);
    const Read r = read(name, format, 1);
    EXPECT_NE(r.result, ZORQMIL_OK) << what;
    EXPECT_EQ(r.count, -1) << what;
    EXPECT_TRUE(r.arrayUntouched) << what;
    EXPECT_EQ(entities(partition), before) << what;
    ZORQMILNativeSystemVersion v;
    // With whole set, the query must succeed on a file that the read has just refused, which pins
    // down that it looks at the form and not at the meaning of the content.
    EXPECT_EQ(version(name, format, &v), whole ? ZORQMIL_OK : ZORQMIL_ERR_UNREADABLE) << what;
  }

  fs::path folder_;
};

// Runs the same test body once for each value in kFormats, on the fixture above.
class EveryFormat : public PartFile, public ::testing::WithParamInterface<int> {};

TEST_P(EveryFormat, ModelsComeBackTheSameWithOnlyTheSavedPartsReturned) {
  const int format = GetParam();
  const int source = current();
  const PartModels models = buildPartModels(store());
  // The tag is taken before the read, so the check further down can tell a matched definition from
  // a second one of the same name.
  const int definition = store().definitionByName("TEST_EVERY_FIELD");
  ASSERT_EQ(save(models.tops, u"models.part", format), ZORQMIL_OK);

  const int loaded = newPartition();
  const Read r = read(u"models.part", format);
  ASSERT_EQ(r.result, ZORQMIL_OK);
  ASSERT_EQ(r.parts.size(), models.tops.size()) << "the placed cube is no top";
  // Parts come back in the order in which they were saved, so they are compared by index with the
  // tops.
  for (std::size_t k = 0; k < r.parts.size(); ++k) {
    EXPECT_EQ(store().classOf(r.parts[k]), store().classOf(models.tops[k]));
    EXPECT_EQ(store().find(r.parts[k])->partition, loaded);
  }
  // The tags differ between the two partitions; canonical() replaces them by their rank, so equal
  // texts mean equal content and equal order of creation.
  EXPECT_EQ(canonical(store(), loaded), canonical(store(), source));
  EXPECT_EQ(store().definitionByName("TEST_EVERY_FIELD"), definition) << "matched by name, tag kept";

  // Saving what was read gives the same file: nothing drifts on a second trip.
  ASSERT_EQ(save(r.parts, u"again.part", format), ZORQMIL_OK);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both files. Equal bytes also show
  // that the tags, which differ between the two saves, do not get into the file.
  EXPECT_TRUE(bytesOf(file(u"again.part")) == bytesOf(file(u"models.part")));
}

TEST_P(EveryFormat, EveryCutAndEverySingleBitFlipIsRefusedWithNothingMade) {
  const int format = GetParam();
  // The loops below read the file about twice per byte of its length, so the smallest body is used
  // here and not the full models.
  const std::vector<int> tops{buildPointBody(store())};
  ASSERT_EQ(save(tops, u"small.part", format), ZORQMIL_OK);
  const std::string whole = bytesOf(file(u"small.part"));
  // Guards against loops that pass because there was hardly anything to damage.
  ASSERT_GT(whole.size(), 100u);
  newPartition();
  // Starts at 0, an empty file, and stops one byte short of the full length, which would be the
  // undamaged file.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    writeBytes(file(u"damaged.part"), whole.substr(0, cut));
    expectRefused(u"damaged.part", format, "cut at " + std::to_string(cut));
  }
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string flipped = whole;
    // One bit is flipped in each byte, and its place moves along with the position: byte 0 has bit
    // 0 flipped, byte 9 has bit 1, byte 15 has bit 7. Over any eight neighbouring bytes, each bit
    // place is hit once.
    flipped[at] = char(flipped[at] ^ (1 << (at % 8)));
    writeBytes(file(u"damaged.part"), flipped);
    expectRefused(u"damaged.part", format, "bit flipped at " + std::to_string(at));
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryFormat, ::testing::ValuesIn(kFormats));

// Files whose checksum is right but whose content is not: each must be refused before anything
// exists. Each case damages one kind of thing in the saved image of the models.
TEST_F(PartFile, ConsistentChecksumDoesNotMakeInconsistentContentReadable) {
  const PartModels models = buildPartModels(store());
  // The image is collected once and stays const; the loop below damages a copy of it for each
  // case.
  const partfile::Image clean = partfile::collect(store(), models.tops, partfile::kSchemaVersion);
  // Returns a reference into the image, so a case changes the entity in place. A class that is
  // absent throws, so that a case cannot go on without having done its damage.
  auto first = [&](partfile::Image& image, ClassCode cls) -> Entity& {
    for (auto& f : image.entities)
      if (f.entity.cls == cls) return f.entity;
    throw std::logic_error("no such entity");
  };
  auto firstNode = [&](partfile::Image& image, ClassCode cls) -> partfile::GeometryNode& {
    for (auto& n : image.nodes)
      if (n.cls == cls) return n;
    throw std::logic_error("no such node");
  };
  // Ids in an image are positions counted from 1, with 0 for none. The skip counts down only on
  // entities of the wanted class: if vertices sit at indices 2, 5, 7 and 9, a skip of 3 passes the
  // first three and gives 9 + 1 = 10. Too few of them give 0.
  auto idOf = [&](partfile::Image& image, ClassCode cls, int skip = 0) {
    for (std::size_t k = 0; k < image.entities.size(); ++k)
      if (image.entities[k].entity.cls == cls && skip-- == 0) return int(k) + 1;
    return 0;
  };
  // The version query, which decodes but does not check, sees only damage to the form.
  struct Case {
    const char* what;
    std::function<void(partfile::Image&)> damage;
    // Set for damage that decoding itself rejects. The version query then has to refuse as well;
    // for the other cases it still answers.
    bool form = false;
  };
  const Case cases[] = {
      {"a face's back names the shell that holds only its front",
       [&](auto& i) {
         // The two entries are the shells on the front and the back of the face. Both now name one
         // shell, which lists the face for its front alone.
         auto& f = std::get<FaceData>(first(i, ZORQMIL_CLASS_FACE).data);
         f.shells[1] = f.shells[0];
       }},
      {"a coedge ring that does not close through its loop",
       [&](auto& i) {
         auto& c = std::get<CoedgeData>(first(i, ZORQMIL_CLASS_COEDGE).data);
         // Takes the sixth coedge of the image as the next one; the id is valid and of the right
         // class, so only the ring is wrong.
         c.next = idOf(i, ZORQMIL_CLASS_COEDGE, 5);
       }},
      {"an edge starting at a vertex that does not list it",
       [&](auto& i) {
         // The fourth vertex of the image is a real vertex, but it does not count this edge among
         // its own.
         std::get<EdgeData>(first(i, ZORQMIL_CLASS_EDGE).data).start = idOf(i, ZORQMIL_CLASS_VERTEX, 3);
       }},
      {"a region that its body does not list",
       [&](auto& i) { std::get<BodyData>(first(i, ZORQMIL_CLASS_BODY).data).regions.pop_back(); }},
      {"a face whose surface is a curve",
       [&](auto& i) { std::get<FaceData>(first(i, ZORQMIL_CLASS_FACE).data).surface = idOf(i, ZORQMIL_CLASS_LINE); }},
      {"a reference to an entity of another body",
       [&](auto& i) {
         // Tops hold ids counted from 1, hence the minus 1 to index the entities. The borrowed
         // region exists and has the right class, so only the check of ownership can catch it.
         auto& body = std::get<BodyData>(first(i, ZORQMIL_CLASS_BODY).data);
         body.regions.push_back(std::get<BodyData>(i.entities[std::size_t(i.tops[1] - 1)].entity.data).regions[1]);
       }},
      {"a point at infinity",
       [&](auto& i) { std::get<PointData>(first(i, ZORQMIL_CLASS_POINT).data).position[1] = INFINITY; }},
      {"a transform holding NaN",
       [&](auto& i) { std::get<TransformData>(first(i, ZORQMIL_CLASS_TRANSFORM).data).matrix[3] = NAN; }},
      {"an edge interval running backwards",
       [&](auto& i) {
         // Both ends stay finite numbers; only their order is wrong.
         auto& e = std::get<EdgeData>(first(i, ZORQMIL_CLASS_EDGE).data);
         std::swap(e.low, e.high);
       }},
      {"an assembly that places itself",
       [&](auto& i) { std::get<InstanceData>(first(i, ZORQMIL_CLASS_INSTANCE).data).part = i.tops[0]; }},
      {"an attribute field of another type",
       [&](auto& i) { std::get<AttributeData>(first(i, ZORQMIL_CLASS_ATTRIBUTE).data).fields[0] = std::string(); }},
      {"a group member that does not know its group",
       [&](auto& i) { std::get<GroupData>(first(i, ZORQMIL_CLASS_GROUP).data).members.push_back(i.tops[1]); }},
      {"B-spline multiplicities that do not sum to the vertices",
       [&](auto& i) { firstNode(i, ZORQMIL_CLASS_BCURVE).integers.back() += 1; }},
      {"a B-spline degree beyond any count",
       [&](auto& i) { firstNode(i, ZORQMIL_CLASS_BCURVE).integers[0] = INT_MAX; }},
      {"B-spline knots that do not increase",
       [&](auto& i) {
         // The knots come first among the numbers of a B-spline node, so swapping the first two
         // makes the sequence fall. For knots 0 and 1 it becomes 1, 0.
         auto& n = firstNode(i, ZORQMIL_CLASS_BCURVE);
         std::swap(n.numbers[0], n.numbers[1]);
       }},
      {"a line without a direction",
       [&](auto& i) {
         // The six numbers of a line are its location, 0 to 2, and its direction, 3 to 5. A zero
         // vector gives no direction.
         auto& n = firstNode(i, ZORQMIL_CLASS_LINE);
         n.numbers[3] = n.numbers[4] = n.numbers[5] = 0;
       }},
      {"a curve whose payload is a surface",
       [&](auto& i) {
         // Nodes are numbered from 1 as entities are, so the distance of the first plane node from
         // the start of the array, plus 1, is its id: index 4 gives 5. Each line in the image is
         // pointed at it.
         for (auto& f : i.entities)
           if (f.entity.cls == ZORQMIL_CLASS_LINE) f.node = 1 + int(&firstNode(i, ZORQMIL_CLASS_PLANE) - &i.nodes[0]);
       }},
      {"a top that is a face", [&](auto& i) { i.tops[1] = idOf(i, ZORQMIL_CLASS_FACE); }},
      {"a reference beyond the last entity",
       [&](auto& i) {
         // The highest valid id equals the number of entities, so this is the first one out of
         // range: with 10 entities it is 11. Decoding catches this without knowing what the id is
         // for, hence the true that follows.
         std::get<BodyData>(first(i, ZORQMIL_CLASS_BODY).data).groups.push_back(int(i.entities.size()) + 1);
       },
       true},
  };
  newPartition();
  for (const auto& [what, damage, form] : cases) {
    // A fresh copy for each case keeps the damage of one from hiding behind that of another.
    partfile::Image image = clean;
    damage(image);
    const partfile::Header header{partfile::kSchemaVersion, ZORQMIL_FORMAT_BINARY, nativeVersion()};
    // Encoding and wrapping come after the damage, so the checksum matches the damaged content and
    // the refusal has to come from looking at the content itself.
    writeBytes(file(u"inconsistent.part"), partfile::wrap(header, partfile::encode(image, true)));
    expectRefused(u"inconsistent.part", ZORQMIL_FORMAT_BINARY, what, !form);
  }
  // The undamaged image reads: the refusals above are the damage's.
  const partfile::Header header{partfile::kSchemaVersion, ZORQMIL_FORMAT_BINARY, nativeVersion()};
  // Takes the same path through encode and wrap as the damaged images do; if that path were at
  // fault, this read would fail too.
  writeBytes(file(u"clean.part"), partfile::wrap(header, partfile::encode(clean, true)));
  EXPECT_EQ(read(u"clean.part", ZORQMIL_FORMAT_BINARY).result, ZORQMIL_OK);
}

TEST_F(PartFile, OnlyTheFilesOwnFormatReadsAndAnswersItsVersion) {
  const std::vector<int> tops{buildPointBody(store())};
  ASSERT_EQ(save(tops, u"two.part", ZORQMIL_FORMAT_TEXT_COMPRESSED), ZORQMIL_OK);
  writeBytes(file(u"not-a-part.part"), "solid cube\nfacet normal 0 0 1\n");
  // A folder has a path that exists but no content that can be read as a file.
  fs::create_directory(file(u"folder.part"));
  // Counted while the point body is the only thing built, for comparison with what the reads make
  // in the new partition.
  const std::size_t source = entities(current());
  const int partition = newPartition();

  for (const char16_t* name : {u"missing.part", u"folder.part", u"not-a-part.part"})
    for (int format : kFormats) expectRefused(name, format, "not a readable part file");

  // The way the component reads: the formats in order, each read then asked for its version,
  // until one answers 0.
  ZORQMILNativeSystemVersion found;
  // Gathers the parts over all tries. A file that was read under two formats would leave two parts
  // here, and the size check after the loop would fail.
  std::vector<ZORQMILTag> parts;
  int last = -1;
  for (int format : kFormats) {
    const Read r = read(u"two.part", format);
    EXPECT_EQ(r.result, format == ZORQMIL_FORMAT_TEXT_COMPRESSED ? ZORQMIL_OK : ZORQMIL_ERR_UNREADABLE);
    parts.insert(parts.end(), r.parts.begin(), r.parts.end());
    last = version(u"two.part", format, &found);
    // Stops at the format the file was saved in, so found holds the version from the call that
    // succeeded.
    if (last == ZORQMIL_OK) break;
    EXPECT_EQ(last, ZORQMIL_ERR_UNREADABLE);
  }
  EXPECT_EQ(last, ZORQMIL_OK);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(store().classOf(parts[0]), ZORQMIL_CLASS_BODY);
  EXPECT_EQ(entities(partition), source) << "made once";
  ZORQMILNativeSystemVersion running;
  ASSERT_EQ(ZORQMILSessionGetNativeVersion(&running), ZORQMIL_OK);
  // The file carries the version of the system that wrote it, which here is the running one. The
  // comparison covers the whole structure, byte by byte.
  EXPECT_EQ(std::memcmp(&found, &running, sizeof found), 0);
}

TEST_F(PartFile, UnicodePathsAndEmptySaves) {
  // Mixes characters that take one, two and three bytes in UTF-8, so a conversion that cut or
  // dropped part of the name would give another file name.
  const std::u16string name = u"pièce-€-部品.x_t";
  ASSERT_EQ(save({}, name, ZORQMIL_FORMAT_BINARY), ZORQMIL_OK);
  // Looks for the file under the UTF-8 spelling, independently of the UTF-16 path that the save
  // was given.
  EXPECT_TRUE(fs::exists(folder_ / fs::path(u8"pièce-€-部品.x_t")));
  ZORQMILFileReadOpt options;
  options.format = ZORQMIL_FORMAT_BINARY;
  int count = -1;
  ZORQMILTag* parts = nullptr;
  // Called directly and not through read(), because Read does not keep the pointer and this checks
  // that it is null. Zero parts is a success, with nothing to release.
  EXPECT_EQ(ZORQMILRead(path(name).c_str(), &options, &count, &parts), ZORQMIL_OK);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(parts, nullptr);
}

TEST_F(PartFile, SaveRefusesWhatItCannotWriteAndKeepsTheEarlierFile) {
  const std::vector<int> tops = buildPartModels(store()).tops;
  writeBytes(file(u"earlier.part"), "earlier work");
  // Version 1 does not record the interval of a parameter curve, and the models use such curves
  // from 0.25 to 0.75 and from 0.25 to 1 out of a range of 0 to 1. Saving them would lose the
  // interval, so the save refuses.
  const std::pair<const char*, std::function<ZORQMILResult()>> refusals[] = {
      {"a schema version from the future", [&] { return save(tops, u"earlier.part", ZORQMIL_FORMAT_TEXT, 99); }},
      {"version 1 with parameter curves over part of their range",
       [&] { return save(tops, u"earlier.part", ZORQMIL_FORMAT_TEXT, 1); }},
      {"a face as a part",
       [&] {
         // The second top is the cylinder. Its face is a valid entity of the store, but not one
         // that can be saved as a part.
         const int face = *store().members(tops[1], ZORQMIL_CLASS_FACE).begin();
         return save({face}, u"earlier.part", ZORQMIL_FORMAT_TEXT);
       }},
      {"a folder that does not exist", [&] { return save(tops, u"no/such/folder.part", ZORQMIL_FORMAT_TEXT); }},
  };
  for (const auto& [what, attempt] : refusals) EXPECT_NE(attempt(), ZORQMIL_OK) << what;
  EXPECT_EQ(save(tops, u"earlier.part", ZORQMIL_FORMAT_TEXT, 99), ZORQMIL_ERR_CANNOT_SAVE);
  EXPECT_EQ(bytesOf(file(u"earlier.part")), "earlier work");
  // The folder holds one entry, the earlier file: no attempt left a temporary or partial file
  // beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// The save runs in a child whose file size limit the file exceeds: the write must fail as a
// result, not end the process, and leave the earlier file and nothing else.
TEST_F(PartFile, WriteFailingAtTheFileSizeLimitLeavesTheEarlierFile) {
  // The models are built before the fork, so the child has its own copy of them and does nothing
  // but save.
  const std::vector<int> tops = buildPartModels(store()).tops;
  writeBytes(file(u"earlier.part"), "earlier work");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, which skips the exit handlers and the test framework.
  // Returning from here would run TearDown in the child as well and remove the folder that the
  // parent still checks.
  if (child == 0) {
    // The default action for this signal ends the process, so the save has to keep it from
    // striking by itself and cannot lean on a setting inherited from whoever started the test.
    std::signal(SIGXFSZ, SIG_DFL);
    // Both the soft and the hard limit are 512 bytes, and a lowered hard limit cannot in general
    // be raised again. That is why it is set in the child and not in the test process.
    const rlimit small{512, 512};
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::_exit(save(tops, u"earlier.part", ZORQMIL_FORMAT_TEXT) == ZORQMIL_ERR_FILE ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit status; the signal's number is read only for the
  // message, when this check has failed.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not answer the file error";
  EXPECT_EQ(bytesOf(file(u"earlier.part")), "earlier work");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  // Without the limit the same save replaces the file.
  ASSERT_EQ(save(tops, u"earlier.part", ZORQMIL_FORMAT_TEXT), ZORQMIL_OK);
  EXPECT_NE(bytesOf(file(u"earlier.part")), "earlier work");
}

// A read is journalled like any change: going back to a milestone before it removes everything
// it made.
TEST_F(PartFile, GoingBackBeforeAReadRemovesWhatItMade) {
  ASSERT_EQ(save(buildPartModels(store()).tops, u"models.part", ZORQMIL_FORMAT_BINARY), ZORQMIL_OK);
  const int partition = newPartition();
  ZORQMILTag before = 0;
  // Taken while the new partition is still empty, so going back to it must bring the count to
  // exactly 0.
  ASSERT_EQ(ZORQMILPartitionMakeMilestone(partition, &before), ZORQMIL_OK);
  ASSERT_EQ(read(u"models.part", ZORQMIL_FORMAT_BINARY).result, ZORQMIL_OK);
  // Without this the last check would also pass if the read had made nothing.
  ASSERT_GT(entities(partition), 0u);
  ASSERT_EQ(store().gotoMilestone(before).error, Error::None);
  EXPECT_EQ(entities(partition), 0u);
}

// A group keeps the members the save reaches: a face of a body left out is not written.
TEST_F(PartFile, GroupsKeepOnlyTheMembersTheSaveReaches) {
  Store& s = store();
  const int kept = makeCube().body, left = makeCube().body;
  const int group = createGroup(s, kept).value;
  // The group belongs to the first cube but takes a face from each of the two. Only the first cube
  // is saved, so one of the two members is out of reach.
  ASSERT_EQ(addMember(s, group, *s.members(kept, ZORQMIL_CLASS_FACE).begin()), Error::None);
  ASSERT_EQ(addMember(s, group, *s.members(left, ZORQMIL_CLASS_FACE).begin()), Error::None);
  ASSERT_EQ(save({kept}, u"kept.part", ZORQMIL_FORMAT_BINARY), ZORQMIL_OK);
  newPartition();
  const Read r = read(u"kept.part", ZORQMIL_FORMAT_BINARY);
  ASSERT_EQ(r.result, ZORQMIL_OK);
  const BodyData& body = *s.get<BodyData>(r.parts.at(0));
  ASSERT_EQ(body.groups.size(), 1u);
  const GroupData& loaded = *s.get<GroupData>(body.groups[0]);
  ASSERT_EQ(loaded.members.size(), 1u);
  // The remaining member belongs to the body just read, so it is the new face and not a leftover
  // tag of the old one.
  EXPECT_EQ(s.find(loaded.members[0])->body, r.parts[0]);
}

// Version 1 files did not record the interval of a coedge's parameter curve: reading one that
// has such curves asks for the retry, which takes each curve whole and running with its coedge.
TEST_F(PartFile, OlderVersionWithParameterCurvesAsksForTheRetry) {
  Store& s = store();
  // Version 1 is enough for a body without parameter curves, and such a file later reads without
  // the retry.
  ASSERT_EQ(save({buildPointBody(s)}, u"plain.part", ZORQMIL_FORMAT_BINARY, 1), ZORQMIL_OK);

  const int body = makeCube(true).body;
  const Face face = Face::of(s, *s.members(body, ZORQMIL_CLASS_FACE).begin());
  // A straight line in the surface's parameters from (0, 0) to (1, 1). The multiplicities add up
  // to 4, which is 2 vertices plus the degree 1 plus 1, and the knots make its range 0 to 2.
  BSplineCurveRecord diagonal;
  diagonal.degree = 1, diagonal.coordinates = 2;
  diagonal.vertices = {0, 0, 1, 1};
  diagonal.knots = {0, 2}, diagonal.multiplicities = {2, 2};
  const int pcurve =
      createCurve(s, ZORQMIL_CLASS_SP_CURVE,
                  SurfaceParameterCurve::make(surfaceOf(s, face.surface()), BSplineCurve::make(diagonal).curve),
                  {face.surface()})
          .value;
  const Coedge coedge = *(*face.loops().begin()).coedges().begin();
  // The curve is attached over its full range, 0 to 2, and along its coedge. That is just what the
  // retry assumes, so version 1 can hold it and the values come back exactly.
  ASSERT_EQ(TopologyEditor(s).attachPCurve(coedge, pcurve, 0, 2, true), Error::None);
  ASSERT_EQ(save({body}, u"older.part", ZORQMIL_FORMAT_TEXT, 1), ZORQMIL_OK);

  const int partition = newPartition();
  EXPECT_EQ(read(u"plain.part", ZORQMIL_FORMAT_BINARY).result, ZORQMIL_OK) << "nothing to fill in";
  // Counted after the plain file was read, so the two refusals that follow are measured on their
  // own.
  const std::size_t before = entities(partition);
  EXPECT_EQ(read(u"older.part", ZORQMIL_FORMAT_TEXT, 0).result, ZORQMIL_ERR_READ_RETRY);
  // Strict reading refuses the older file even though the retry is granted.
  EXPECT_EQ(read(u"older.part", ZORQMIL_FORMAT_TEXT, 1, true).result, ZORQMIL_ERR_UNREADABLE) << "strict";
  EXPECT_EQ(entities(partition), before);
  ZORQMILNativeSystemVersion v;
  EXPECT_EQ(version(u"older.part", ZORQMIL_FORMAT_TEXT, &v), ZORQMIL_OK);

  const Read r = read(u"older.part", ZORQMIL_FORMAT_TEXT, 1);
  ASSERT_EQ(r.result, ZORQMIL_OK);
  // Counts the coedges that carry a curve; just one was given one above, and the others are passed
  // over.
  int mended = 0;
  for (int tag : s.members(r.parts.at(0), ZORQMIL_CLASS_COEDGE)) {
    const CoedgeData& c = *s.get<CoedgeData>(tag);
    if (!c.pcurve) continue;
    ++mended;
    EXPECT_EQ(c.pcurveLow, 0.0);
    EXPECT_EQ(c.pcurveHigh, 2.0);
    EXPECT_TRUE(c.pcurveSense);
  }
  EXPECT_EQ(mended, 1);
}

// Definitions are matched by name with the session's, keeping its tags; the others are added.
// Their receive hooks hear of the new attributes.
TEST_F(PartFile, DefinitionsMatchByNameAndHearOfNewAttributes) {
  const PartModels models = buildPartModels(store());
  ASSERT_EQ(save(models.tops, u"models.part", ZORQMIL_FORMAT_BINARY), ZORQMIL_OK);
  // A copy and not a pointer, because the session that owns the definition ends on the next line
  // and its fields are compared later.
  const AttributeDefinition saved = *store().definition(store().definitionByName("TEST_EVERY_FIELD"));
  endSession();

  // A fresh session knows only its predefined definitions.
  ASSERT_NE(startSession(), nullptr);
  const int colour = store().definitionByName("ATTRIB_JGENERIC_COLOUR");
  std::vector<int> heard;
  // Copies the tags out during the call. Each call replaces what was heard before, and the hook is
  // set before the read so that it is in place when the attributes are made.
  store().definition(colour)->callbacks.received = [&](int n, const int* a) { heard.assign(a, a + n); };
  Read r = read(u"models.part", ZORQMIL_FORMAT_BINARY);
  ASSERT_EQ(r.result, ZORQMIL_OK);
  const AttributeDefinition* added = store().definition(store().definitionByName("TEST_EVERY_FIELD"));
  ASSERT_NE(added, nullptr);
  // The definition is new to this session, so its content is compared field by field and its tag
  // is not.
  EXPECT_EQ(added->fieldTypes, saved.fieldTypes);
  EXPECT_EQ(added->fieldNames, saved.fieldNames);
  EXPECT_EQ(added->owners, saved.owners);
  EXPECT_EQ(added->severalPerEntity, saved.severalPerEntity);
  EXPECT_EQ(added->definitionClass, saved.definitionClass);
  ASSERT_EQ(heard.size(), 1u) << "the point body's colour";
  EXPECT_EQ(store().get<AttributeData>(heard[0])->definition, colour);
  endSession();

  // A session whose definition of that name has other fields cannot take the file.
  ASSERT_NE(startSession(), nullptr);
  // Shares the name but has a single integer field, so attributes from the file would not fit it.
  AttributeDefinition other;
  other.name = "TEST_EVERY_FIELD";
  other.owners = {ZORQMIL_CLASS_FACE};
  other.fieldTypes = {ZORQMIL_FIELD_INTEGER};
  ASSERT_TRUE(store().createDefinition(other).ok());
  const std::size_t before = entities(current());
  r = read(u"models.part", ZORQMIL_FORMAT_BINARY);
  // The file itself is whole, so the answer is a bad value and not an unreadable file.
  EXPECT_EQ(r.result, ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(entities(current()), before);
}

}  // namespace
}  // namespace kernel::testing
