-- Numbers the game is tuned by; a patch may change them.
return {
    quitAfterFrames = 360,
    moveSeconds = 1.5,
    fadeSeconds = 1.0,
    shakeSeconds = 0.5,
    loginRetryFrames = 30,
}
