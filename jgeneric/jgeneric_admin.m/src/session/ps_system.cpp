#include "session/ps_system.h"

#include <cstdio>
#include <cstdlib>

#include "document/ps_documenttag.h"
#include "jmil/memory.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "options/ps_optiondoc.h"
#include "session/ps_attribdefinitions.h"
#include "session/ps_rollback.h"
#include "session/zorqgenericattribcallbacksupport.h"
#include "zorqerror.h"

Ps_System Ps_System::Instance;

namespace {

constexpr const char* journalVariable = "ZORQGENERIC_JOURNAL_FILENAME";

// The journal path when the variable names a file that can be written (it is created or emptied now),
// otherwise null: a session without a journal.
const char* journalPath() {
  const char* path = std::getenv(journalVariable);
  if (!path) return nullptr;
  std::FILE* file = std::fopen(path, "wt");
  if (!file) return nullptr;
  std::fclose(file);
  return path;
}

bool sessionIsRunning() {
  double precision = -1.0;
  return ZORQMILSessionAskPrecision(&precision) != ZORQMIL_ERR_NO_SESSION;
}

// The document's layer lists outlive conversions, so that an application can set layers beforehand; a new
// or ended session empties them. The layer objects belong to whoever made them.
void emptyLayerStatics() {
  Ps_DocumentTag::_layerVec.clear();
  Ps_DocumentTag::_layerFilterVec.clear();
  Ps_DocumentTag::_layerAttMap.clear();
}

}  // namespace

ZORQStreamFormatter& Ps_System::getSink() {
  static ZORQStreamFormatter sink(nullptr);
  return sink;
}

void Ps_System::startEngine() {
  if (engineCount_ == 0) startSession();
  ++engineCount_;
  Ps_OptionDoc::initialize();
}

void Ps_System::startSession() {
  const char* journal = journalPath();
  mode_ = sessionIsRunning() ? SessionMode::Application : SessionMode::Component;
  ZORQMILInitializeSession(mode_ == SessionMode::Component, journal);
  if (mode_ == SessionMode::Application) checkApplicationSession();
  ZORQMILCaptureErrorHandler();
  Ps_Rollback::set();
  ZORQGenericAttribCallbackSupport::Init();
  for (Ps_AttribDefinitionInit init : Ps_AttribDefinitionInits()) init();
  emptyLayerStatics();
}

// A session of the host's may lack what part files with Unicode keys need; the start goes on regardless.
void Ps_System::checkApplicationSession() const {
  bool unicode = true;
  if (ZORQMILSessionAskUnicode(&unicode) == ZORQMIL_OK && !unicode)
    ZORQError::Printf(
        "ZORQMIL Session is not enabled for Unicode keys. Quorbel requires this. Otherwise read or write of Generic "
        "files might not work properly.");
  ZORQMILSessionRegisterFrustumOpt frustum;
  if (ZORQMILSessionAskFrustrum(&frustum) == ZORQMIL_OK && (!frustum.openUnicodeRead || !frustum.openUnicodeWrite))
    ZORQError::Printf(
        "ZORQMIL Frustrum is not registered properly for Unicode keys. Quorbel requires this. Otherwise read or "
        "write of Generic files might not work properly.");
}

void Ps_System::stopEngine() {
  if (engineCount_ <= 0) return;
  if (--engineCount_ > 0) return;
  endSession();
}

void Ps_System::endSession() {
  ClearAllAttribDefinitions();
  Ps_Rollback::del();
  emptyLayerStatics();
  ZORQMILReturnErrorHandler();
  ZORQMILTerminateSession(mode_ == SessionMode::Component);
}

void Ps_System::ClearAllAttribDefinitions() {
  for (Ps_AttribDefinitionClear clear : Ps_AttribDefinitionClears()) clear();
}

void Ps_System::addPMark(int milestone, int partition) {
  if (!partitionMilestones_.contains(partition)) partitionMilestones_.add(partition, ZORQDynamicArray<int>());
  stillToBeRolled_.add(milestone);
}

void Ps_System::addPMarkInStillToBeRolledList(int milestone) { stillToBeRolled_.add(milestone); }

int Ps_System::getPMarkForRollBack() const { return stillToBeRolled_[stillToBeRolled_.count() - 1]; }

void Ps_System::deletePMarkFromStillToBeRolledList() { stillToBeRolled_.removeLast(1); }

ZORQDynamicArray<int> Ps_System::GetPMArray(int partition) const {
  const ZORQDynamicArray<int>* milestones = partitionMilestones_.find(partition);
  return milestones ? *milestones : ZORQDynamicArray<int>();
}

void Ps_System::DeleteAllMileStones() {
  int deleted = 0;
  ZORQHashMap<int, ZORQDynamicArray<int>>::Entry entry;
  partitionMilestones_.resetIteration();
  while (partitionMilestones_.getNext(entry)) {
    if (entry.value.count() == 0) continue;
    int nKept = 0;
    ZORQMILTag* kept = nullptr;
    ZORQMILMilestoneDelete(entry.value.count(), entry.value.data(), &nKept, &kept);
    if (kept) ZORQMILMemoryRelease(kept);
    ++deleted;
  }
  if (deleted > 0) partitionMilestones_.clear();
}
