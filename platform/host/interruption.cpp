#include "interruption.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "exitstatus.h"
#include "zorqconverter.h"

namespace {

constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// A signal handler may only touch what is ready beforehand.
char unfinishedPath[PATH_MAX], unfinishedFolder[PATH_MAX];
std::atomic<int> requests{0};  // lock-free, so safe in a handler

void removeUnfinished() {
  if (unfinishedPath[0]) unlink(unfinishedPath);
  if (unfinishedFolder[0]) rmdir(unfinishedFolder);
}

void onStopSignal(int) {
  if (requests.fetch_add(1) == 0) {
    ZORQConverter::Abort();
    return;
  }
  removeUnfinished();
  _exit(static_cast<int>(ExitStatus::Failed));
}

// A crash stays a crash, for whoever runs the program to see; only the unfinished output goes first.
void onCrash(int signal) {
  removeUnfinished();
  raise(signal);  // the default action again, since the handler was installed to reset itself
}

template <std::size_t N>
void handle(const int (&signals)[N], void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  for (int signal : signals) sigaction(signal, &action, nullptr);
}

}  // namespace

InterruptGuard::InterruptGuard() {
  unfinishedPath[0] = unfinishedFolder[0] = '\0';
  requests = 0;
  handle(stopSignals, &onStopSignal);
  handle(crashSignals, &onCrash, SA_RESETHAND);
}

void InterruptGuard::watch(const std::filesystem::path& unfinished, const std::filesystem::path& folder) {
  std::strncpy(unfinishedPath, unfinished.c_str(), sizeof unfinishedPath - 1);
  std::strncpy(unfinishedFolder, folder.c_str(), sizeof unfinishedFolder - 1);
}

InterruptGuard::~InterruptGuard() {
  handle(stopSignals, SIG_DFL);
  handle(crashSignals, SIG_DFL);
  unfinishedPath[0] = unfinishedFolder[0] = '\0';
}

void survivePastFileSizeLimit() { signal(SIGXFSZ, SIG_IGN); }
