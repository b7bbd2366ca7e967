/*
 * Runs a program in a forked child whose output goes to two files, and returns its status and
 * those texts once it has ended. The child prepares itself in becomeProgram and never comes back
 * from it, while the parent may interrupt it after a delay or watch the output folder and act when
 * saving begins. The child is reaped once, either while it is being watched or by the final wait.
 * The files lie in a folder named after the calling process, so runs within one process must
 * follow one another.
 */
#include "runprogram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// A file that cannot be opened gives empty text.
std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs in the child only. It leaves with _exit, because exit would run the handlers and flush the
// buffers inherited from the parent a second time.
[[noreturn]] void becomeProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                const RunSettings& settings, const std::filesystem::path& out,
                                const std::filesystem::path& err) {
  dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
  dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
  if (chdir(settings.workingDirectory.c_str()) != 0) _exit(127);
  if (settings.fileSizeLimit >= 0) {
    const rlimit limit{static_cast<rlim_t>(settings.fileSizeLimit), static_cast<rlim_t>(settings.fileSizeLimit)};
    setrlimit(RLIMIT_FSIZE, &limit);
    // An ignored signal stays ignored across execv, so the default is set here explicitly.
    signal(SIGXFSZ, SIG_DFL);
  }
  std::vector<char*> words{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
  // execv finds the end of the arguments by this null pointer.
  words.push_back(nullptr);
  execv(program.c_str(), words.data());
  _exit(127);
}

// Looks at the folder's direct entries only; the mark may stand anywhere in a name.
bool savingIn(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(".quorbel-") != std::string::npos) return true;
  return false;
}

// The size of the child's address space, in bytes, as the kernel counts it against RLIMIT_AS.
rlim_t addressSpaceOf(pid_t child) {
  std::ifstream status("/proc/" + std::to_string(child) + "/status");
  std::string word;
  while (status >> word)
    if (word == "VmSize:") {
      rlim_t kilobytes = 0;
      status >> kilobytes;
      // The kernel reports the size in units of 1024 bytes: 20000 becomes 20480000.
      return kilobytes * 1024;
    }
  // Without a size line the limit stays unlimited.
  return RLIM_INFINITY;
}

// Halts the child while its limit changes, so that the limit is the size it has when it runs on.
void stopGrowing(pid_t child) {
  kill(child, SIGSTOP);
  int status = 0;
  // kill does not wait for the stop to take effect; WUNTRACED makes waitpid return once the child
  // is halted.
  waitpid(child, &status, WUNTRACED);
  const rlimit limit{addressSpaceOf(child), RLIM_INFINITY};
  prlimit(child, RLIMIT_AS, &limit, nullptr);
  kill(child, SIGCONT);
}

// Waits for the conversion to be under way and acts on it; false when the child ended first, its status kept.
bool actWhileConverting(pid_t child, const RunSettings& settings, int& status) {
  while (!savingIn(settings.outputFolder)) {
    // With WNOHANG the call returns 0 while the child still runs.
    if (waitpid(child, &status, WNOHANG) == child) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (settings.whileConverting == WhileConverting::Interrupt) kill(child, SIGINT);
  if (settings.whileConverting == WhileConverting::StopGrowing) stopGrowing(child);
  return true;
}

}  // namespace

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const RunSettings& settings) {
  const auto folder = std::filesystem::temp_directory_path() / ("run-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto out = folder / "out", err = folder / "err";
  const pid_t child = fork();
  if (child == 0) becomeProgram(program, arguments, settings, out, err);
  if (settings.interruptAfterMs >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(settings.interruptAfterMs));
    kill(child, SIGINT);
  }
  int status = 0;
  // A false result means the child is already reaped and status is filled in, so there must be no
  // second wait.
  if (settings.whileConverting == WhileConverting::Nothing || actWhileConverting(child, settings, status))
    waitpid(child, &status, 0);
  ProgramRun run;
  // An exit with 3 gives 3; an end by SIGINT, signal 2, gives 130.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = contentOf(out);
  run.err = contentOf(err);
  std::filesystem::remove_all(folder);
  return run;
}

// Starts from the running test program's real path, so the caller's working directory does not
// matter.
std::filesystem::path builtProgram() {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / ZORQ_BIN_FROM_TESTS / "quorbel";
}
