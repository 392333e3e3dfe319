def outputs():
    return []
