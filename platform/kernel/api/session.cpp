#include "api/session.h"

namespace kernel {
namespace {

std::unique_ptr<Session> running;
int nextFirstTag = 1;

}  // namespace

Session::Session(int firstTag) : store(firstTag) {}

Session::~Session() { nextFirstTag = store.reserveTag(); }

void Session::record(const char* function, int result) {
  if (journal_) std::fprintf(journal_.get(), "%s %d\n", function, result);
}

bool Session::openJournal(const char* path) {
  journal_.reset(std::fopen(path, "w"));
  return journal_ != nullptr;
}

Session* runningSession() { return running.get(); }

Session* startSession() {
  if (running) return nullptr;
  running = std::make_unique<Session>(nextFirstTag);
  return running.get();
}

void endSession() { running.reset(); }

}  // namespace kernel
