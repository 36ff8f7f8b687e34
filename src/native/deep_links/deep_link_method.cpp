/*
 * Calls a link's function if the arguments match its parameters in number.
 */
#include "native/deep_links/deep_link_method.h"

namespace OrvikStudios::Utilities::DeepLinks {

bool DeepLinkMethod::Invoke(const LooseList& arguments) const {
    // m_Invoke is empty for a member function, which is refused here.
    if (!m_Invoke || arguments.size() != m_Parameters.size()) {
        return false;
    }
    m_Invoke(arguments);
    return true;
}

} // namespace OrvikStudios::Utilities::DeepLinks
