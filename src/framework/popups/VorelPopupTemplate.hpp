#pragma once
// VorelPopupTemplate: one entry of the popup handler's list: the name of a registered template
// (SceneManager::RegisterTemplate) and the exact class of the popup at its root, which the
// handler picks templates by. An entry without a name is an empty slot of the list.

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace vorel {

struct VorelPopupTemplate {
    std::string templateName;
    std::type_index type = typeid(void);

    // The template of that name, whose root carries a T.
    template <class T>
    static VorelPopupTemplate Of(std::string templateName) {
        return {std::move(templateName), typeid(T)};
    }
    bool IsEmpty() const { return templateName.empty(); }
};

}  // namespace vorel
