using System.Collections.Generic;

namespace Pomari {
    /// Base of a script that reads the parameters which the scene gives its proxy. A parameter that is missing or
    /// malformed is a warning in the log and reads as the fallback.
    public abstract class LevelScript : SceneScript {
        ILParamBehaviour parameters;

        ILParamBehaviour Parameters { get { return parameters ?? (parameters = Owner.Add<ILParamBehaviour>()); } }

        public string GetStringParam(string key, string fallback = "") { return Parameters.GetStringParam(key, fallback); }
        public int GetIntParam(string key, int fallback = 0) { return Parameters.GetIntParam(key, fallback); }
        public float GetFloatParam(string key, float fallback = 0) { return Parameters.GetFloatParam(key, fallback); }
        public bool GetBoolParam(string key, bool fallback = false) { return Parameters.GetBoolParam(key, fallback); }
        public EngineObject GetObjectParam(string key) { return Parameters.GetObjectParam(key); }

        /// Throws an InvalidCastException when the parameter is of another class.
        public T GetObjectParam<T>(string key) where T : EngineObject { return (T)Parameters.GetPresentParam(key); }

        void ParamsLoaded(Dictionary<string, string> values, Dictionary<string, EngineObject> objects) {
            Parameters.ParamsLoaded(values, objects);
        }
    }
}
