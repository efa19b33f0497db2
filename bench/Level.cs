using System.Collections;
using System.Collections.Generic;
using Pomari;

/// Does next to nothing, so that what is measured is the way to it.
class Counter : SceneScript {
    int frames;

    void OnFrame() { ++frames; }
}

class Walker : SceneScript {
    SceneObject self;

    void OnCreate() { self = Owner; }
    void OnFrame() { self.localPosition = Vector3.One; }
}

/// Uses some of everything that a level leaves behind.
class Level : LevelScript {
    List<string> heard;

    void OnCreate() {
        heard = Json.Parse<List<string>>("[\"start\"]");
        Messenger<string>.AddListener("Main_Bench", text => heard.Add(text));
        Owner.Add<Button>().onClick += () => heard.Clear();
        StartRoutine(Play());
    }

    IEnumerator Play() {
        while (true) {
            Messenger<string>.Broadcast("Main_Bench", Owner.position.ToString());
            yield return new Seconds(1);
        }
    }
}
