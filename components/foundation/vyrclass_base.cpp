/*
 * Gives the three library roots empty publish lists and constructors that only hand the owner down
 * the base chain.
 */
#include "vyrclass.h"

namespace Vyrclass {

void TVyrObject::Publish(TPublisher<TVyrObject>&) {}
void TVyrCustomComponent::Publish(TPublisher<TVyrCustomComponent>&) {}
void TVyrComponent::Publish(TPublisher<TVyrComponent>&) {}

// The owner reaches TComponent through the change contract's inherited constructor.
TVyrCustomComponent::TVyrCustomComponent(TComponent* AOwner) : TVyrChangeContract<TComponent>(AOwner) {}

TVyrComponent::TVyrComponent(TComponent* AOwner) : TVyrCustomComponent(AOwner) {}

}  // namespace Vyrclass
