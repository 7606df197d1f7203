/*
 * Defines Recorder's engine type under MonoBehaviour, so it can be looked up.
 */
#include "TestComponents.h"

ORRIN_DEFINE_OBJECT_TYPE(Recorder, "Recorder", Engine::MonoBehaviour)
