/*
 * Owns the single running framework and its VM. Start publishes the instance only once the VM is
 * open; Stop closes the VM first, then drops the instance and resets the log.
 */
#include "Framework.h"

#include "Log.h"
#include "Vm.h"

namespace nvk {

namespace {
std::unique_ptr<Framework> instance;
}

Framework* Framework::Instance() noexcept {
    return instance.get();
}

Vm* Framework::OpenVm() noexcept {
    return instance ? instance->vm_.get() : nullptr;
}

bool Framework::Start() {
    if (instance)
        return false;
    auto framework = std::make_unique<Framework>();
    framework->vm_ = Vm::Open(*framework);
    if (!framework->vm_)
        return false;
    instance = std::move(framework);
    return true;
}

void Framework::Stop() noexcept {
    if (!instance)
        return;
    // Checked here as well as in CloseVm, since otherwise the reset below would destroy a VM whose
    // refusal to close had just been logged.
    if (instance->vm_ && instance->vm_->InHostCall()) {
        Log::Error("framework shutdown refused inside a host function call");
        return;
    }
    instance->CloseVm();
    instance.reset();
    Log::Reset();
}

void Framework::CloseVm() noexcept {
    if (!vm_)
        return;
    if (vm_->InHostCall()) {
        Log::Error("closing the VM refused inside a host function call");
        return;
    }
    // Finalizers run inside Close and still reach the VM through OpenVm, so it is dropped only afterwards.
    vm_->Close();
    vm_.reset();
}

const char* Framework::Keep(std::string_view text) {
    scratch_.assign(text.data(), text.size());
    return scratch_.c_str();
}

// Defined here because destroying the unique_ptr needs the complete Vm type, which the header only
// declares.
Framework::~Framework() = default;

} // namespace nvk
