#[zelto(rename_all = "camelCase", expecting = "a configuration map")]
struct Config<'a, T: Clone> {
    #[zelto(default)]
    retries: u32,
    #[zelto(default = "Config::default_name")]
    name: String,
    #[zelto(skip_deserializing)]
    cache: Vec<u8>,
    #[zelto(skip_deserializing, default = "fresh")]
    state: State,
    #[zelto(deserialize_with = "parse::duration")]
    timeout: Duration,
    #[zelto(with = "hex")]
    key: [u8; 32],
    #[zelto(borrow)]
    label: Cow<'a, str>,
    #[zelto(alias = "addr", alias = "address")]
    host: String,
    #[zelto(rename(serialize = "out", deserialize = "in"), alias = "inout")]
    io: T,
    #[zelto(rename = "type")]
    r#type: Kind,
    #[zelto(flatten)]
    rest: BTreeMap<String, Value>,
    #[zelto(bound(deserialize = "T: Deserialize<'de> + Default"), default)]
    extra: Option<T>,
}
