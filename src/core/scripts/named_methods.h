#pragma once

#include "core/values/boxed_convert.h"
#include "engine/base/callback.h"

/// Methods that game events and event scripts call by name, with boxed arguments.
class MethodTable {
public:
    struct Method {
        std::string name;
        /// Throws when the arguments do not match in number or in type.
        Callback<const LooseList&> call;
    };

    template <class Owner, class Base, class Result, class... Parameters>
    void Add(std::string name, Owner* owner, Result (Base::*method)(Parameters...)) {
        const auto call = [owner, method](const LooseList& arguments) {
            CheckCount(arguments, sizeof...(Parameters));
            [&]<size_t... Index>(std::index_sequence<Index...>) {
                (owner->*method)(BoxedConvert::Cast<std::remove_cvref_t<Parameters>>(arguments[Index])...);
            }(std::index_sequence_for<Parameters...>());
        };
        m_Methods.push_back({std::move(name), {owner, call}});
    }

    const std::vector<Method>& All() const { return m_Methods; }
    const Method* Find(std::string_view name) const;

private:
    static void CheckCount(const LooseList& arguments, size_t expected);

    std::vector<Method> m_Methods;
};

/// Whoever implements this is also a `Referable`, as every component is.
class INamedMethods {
public:
    virtual ~INamedMethods() = default;

    /// `methods.Add("OnMusicStagePlay", this, &Dancer::OnMusicStagePlay);`
    virtual void DescribeMethods(MethodTable& methods) = 0;

    MethodTable Methods();
};

namespace MethodInvoker {

/// Calls them in the order they are described. Letter case counts.
void CallMethodWithNameContaining(INamedMethods& instance, std::string_view methodName, const LooseList& param);

} // namespace MethodInvoker
