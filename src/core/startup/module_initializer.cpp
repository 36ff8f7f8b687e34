#include "core/startup/module_initializer.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"

void ModuleInitializer::Describe(Fields& fields) {
    ScriptableInitializer::Describe(fields);
    fields.Add("m_Dependencies", m_Dependencies);
}

void ModuleInitializer::Initialize() {
    try {
        CheckDependencies();
        if (IsInitialized()) {
            OnSuccess();
        } else if (!IsEnabled()) {
            Log::Warning("Module is disabled.");
        } else {
            InitializeModule();
        }
    } catch (const std::exception& error) {
        LogFailure(error.what());
        OnFailure();
    }
}

bool ModuleInitializer::IsInitialized() const {
    return ScriptableInitializer::IsInitialized() && IsModuleInitialized();
}

void ModuleInitializer::CheckDependencies() const {
    std::vector<std::string> missing;
    for (const auto& dependency : m_Dependencies) {
        if (dependency && !dependency->IsInitialized()) {
            missing.push_back(dependency->ClassName());
        }
    }
    if (!missing.empty()) {
        throw std::runtime_error(fmt::format("Uninitialized dependencies ({0}).", Strings::Join(missing, ", ")));
    }
}

void ModuleInitializer::LogFailure(std::string_view reason) const {
    Log::Write(HaltOnFailure() ? eLogLevel::Error : eLogLevel::Warning,
               reason.empty() ? ClassName() : fmt::format("{0}: {1}", ClassName(), reason));
}
