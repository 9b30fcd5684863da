#pragma once

// Registers the sound, haptic, camera and effect components (RegisterGameTypes runs the folders below first).
void RegisterFeedbackTypes();
