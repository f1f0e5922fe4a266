/*
 * Registers this unit's classes with the class registry at start-up: five classes in one call,
 * then TVyrForm in a second call. Finalizing does nothing.
 */
#include "classregistry.h"
#include "vyrforma.h"

namespace Vyrforma {

void Initialize() {
  RegisterClasses({TVyrBack::StaticClass(), TVyrFormFill::StaticClass(), TVyrFormShadow::StaticClass(),
                   TVyrFormStyler::StaticClass(), TVyrSysMenu::StaticClass()});
  RegisterClasses({TVyrForm::StaticClass()});
}

void Finalize() {}

}  // namespace Vyrforma
