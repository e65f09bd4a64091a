#pragma once

#include <string>

namespace quorvane::bench {

// About a minute of play after the splash, the dialogue and the set-up, with
// bombs coming as fast as they can (the rapid-spawn code): the ship moves and
// fires, so that the picture changes every frame and explosions pause it.
// `frames` polls of play; 4000 make a minute of video.
inline std::string MinuteOfPlay(int frames = 4000) {
  std::string script =
      "clock 12:00:00.00\nclock-step 7\nkey space\nwait\n"
      "type y\nkey enter\nwait 2\ntype silverwindcrest\nwait 15\nkey enter\nwait\n"
      "type n\nkey enter\nwait 2\nkey space\nwait\nkey space\nwait\n";
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % 8 == 0) {
      script += "key x\n";
    } else if (frame % 200 < 30) {
      script += "key a\n";
    } else if (frame % 200 >= 100 && frame % 200 < 130) {
      script += "key z\n";
    }
    script += "wait\n";
  }
  return script + "key q\nwait\nkey space\nwait\n";
}

}  // namespace quorvane::bench
