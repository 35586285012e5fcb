#include "shell/real_services.h"

// Placeholder until the help viewer lands.
namespace jkv {
namespace {
class NoHelp final : public HelpViewer {
  public:
    void open_contents(const QString&, QWidget*) override {}
    void close(QWidget*) override {}
};
} // namespace
std::unique_ptr<HelpViewer> make_help_viewer() { return std::make_unique<NoHelp>(); }
} // namespace jkv
