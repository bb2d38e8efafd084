    1
    6
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Horizontal Force
    6
    1
       .00
    288.24
    579.85
   1013.90
   1427.85
   1610.50
       .00
      1.00
      2.66
      7.07
     18.80
     50.00
Net Horizontal Force
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Total Tension at  Barge
    6
    0
     20.35
     20.52
     20.65
     21.66
     27.84
     54.16
Line Tension at  Barge
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Total Tension at  Tug 
    6
    0
     20.15
     20.03
     20.20
     21.24
     27.42
     53.74
Line Tension at  Tug 
    1
Endpoint Separation (ft)
Angle in degrees
Interpolation Table for Line angle at  Barge
    6
    0
    -90.00
    -87.21
    -82.60
    -70.95
    -47.52
    -22.59
Line angle at  Barge
    1
Endpoint Separation (ft)
Angle in degrees
Interpolation Table for Line angle at  Tug 
    6
    0
     90.00
     87.14
     82.44
     70.55
     46.71
     21.50
Towline angle at  Tug 
    1
    6
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Horizontal Force
    6
    1
       .00
    288.15
    579.80
   1013.92
   1427.90
   1610.57
       .00
      1.00
      2.66
      7.07
     18.80
     50.00
Net Horizontal Force
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Total Tension at  Barge
    6
    0
     20.35
     20.38
     20.52
     21.54
     27.72
     54.03
Line Tension at  Barge
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Total Tension at  Tug 
    6
    0
     20.15
     20.17
     20.33
     21.36
     27.55
     53.86
Line Tension at  Tug 
    1
Endpoint Separation (ft)
Angle in degrees
Interpolation Table for Line angle at  Barge
    6
    0
    -90.00
    -87.19
    -82.55
    -70.83
    -47.29
    -22.27
Line angle at  Barge
    1
Endpoint Separation (ft)
Angle in degrees
Interpolation Table for Line angle at  Tug 
    6
    0
     90.00
     87.16
     82.48
     70.67
     46.95
     21.82
Towline angle at  Tug 
    1
    6
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Horizontal Force
    6
    1
       .00
    288.13
    579.79
   1013.92
   1427.91
   1610.58
       .00
      1.00
      2.66
      7.07
     18.80
     50.00
Net Horizontal Force
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Total Tension at  Barge
    6
    0
     20.35
     20.23
     20.38
     21.41
     27.60
     53.91
Line Tension at  Barge
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Total Tension at  Tug 
    6
    0
     20.15
     20.32
     20.46
     21.49
     27.67
     53.98
Line Tension at  Tug 
    1
Endpoint Separation (ft)
Angle in degrees
Interpolation Table for Line angle at  Barge
    6
    0
    -90.00
    -87.17
    -82.50
    -70.72
    -47.05
    -21.95
Line angle at  Barge
    1
Endpoint Separation (ft)
Angle in degrees
Interpolation Table for Line angle at  Tug 
    6
    0
     90.00
     87.18
     82.53
     70.79
     47.19
     22.14
Towline angle at  Tug 
