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

// A signal handler may only touch what is ready beforehand.
char unfinishedPath[PATH_MAX];
std::atomic<int> requests{0};  // lock-free, so safe in a handler

void onStopSignal(int) {
  if (requests.fetch_add(1) == 0) {
    ZORQConverter::Abort();
    return;
  }
  if (unfinishedPath[0]) unlink(unfinishedPath);
  _exit(static_cast<int>(ExitStatus::Failed));
}

void handleStopSignals(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int signal : stopSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

InterruptGuard::InterruptGuard(const std::filesystem::path& unfinished) {
  std::strncpy(unfinishedPath, unfinished.c_str(), sizeof unfinishedPath - 1);
  requests = 0;
  handleStopSignals(&onStopSignal);
}

InterruptGuard::~InterruptGuard() {
  handleStopSignals(SIG_DFL);
  unfinishedPath[0] = '\0';
}

void survivePastFileSizeLimit() { signal(SIGXFSZ, SIG_IGN); }
