#pragma once

// Registers the sound, haptic, camera and effect components, after the types of the folders below.
void RegisterFeedbackTypes();
