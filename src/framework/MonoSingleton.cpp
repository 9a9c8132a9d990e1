/*
 * Makes the node to which MonoSingleton adds a missing service, named after the service's type.
 */
#include "framework/MonoSingleton.h"

#include "engine/scene/TypeName.h"

namespace Tavrelo::Framework {

Node& CreateServiceNode(const std::type_info& service) {
    Node& node = Node::Create("_Instance of " + FullTypeName(service));
    node.KeepAcrossScenes();
    return node;
}

} // namespace Tavrelo::Framework
